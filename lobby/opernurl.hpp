#pragma once
// The start-up notice: one of six images, each with its link, named by a
// JSON entity on a file service. It moves on after 15 s, on its close
// button, or at once when a request fails or no address is set.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/behaviour.hpp"

namespace plat {
class HttpClient;
struct HttpResponse;
}  // namespace plat
namespace ui {
class Sprite;
}

class opernurl : public eng::Behaviour {
public:
    // Largest entity and image accepted.
    static constexpr std::size_t kMaxEntityBytes = 64u * 1024u;
    static constexpr std::size_t kMaxImageBytes = 4u * 1024u * 1024u;

    bool Android_Game = true;
    std::string server_get;      // the entity's name (setting "notice_entity")
    std::string server_get_ios;  // (setting "notice_entity_ios")
    std::string base_url;        // the file service's base address (setting "notice_base_url")
    ui::Sprite* uitexture = nullptr;
    std::string NEXTSCENE;

    opernurl();
    ~opernurl() override;

    void awake() override;
    void start() override;
    void update() override;

    void intoad();
    void exitbtn();

    // Entry k (1..6) of a notice entity: its image id and link, each empty
    // when missing or not a text; nullopt when the reply is not an entity.
    struct Entry {
        std::string image_id;
        std::string link;
    };
    static std::optional<Entry> parse_entity(std::string_view body, int k);

    // The "Language" value of a system language name for this screen.
    static int notice_language(const std::string& system_language);

    int language() const { return lang; }
    const std::string& image_id() const { return uuid_img; }
    const std::string& link() const { return url_game; }
    const std::string& request_url() const { return severin; }
    bool image_shown() const { return image_shown_; }
    bool leaving() const { return leaving_; }

private:
    eng::Routine AUTO_NEXT();
    void on_entity(plat::HttpResponse&& reply);
    void on_image(plat::HttpResponse&& reply);
    void go_next(const char* why);
    std::string base() const;

    int lang = 0;
    std::string uuid_img;
    std::string url_game;
    std::string severin;
    bool image_shown_ = false;
    bool leaving_ = false;
    std::unique_ptr<plat::HttpClient> http_;
};
