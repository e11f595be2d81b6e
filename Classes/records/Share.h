#pragma once

#include <string>
#include <vector>

// Where something can be shared to. The numbers are the Android layer's.
enum class SOCIALPLATFORM { WeChat = 0, WeChatMoments = 1, QQ = 2, QQZone = 3, Weibo = 4, PhotoAlbum = 5 };

enum class SHARETYPE { Text = 1, WebPage = 2, Picture = 3 };

// The texts and addresses of one share, as the server gives them.
struct QVSHAREINFO {
  int shareid = 0;
  int type = 0;
  int mode = 0;
  std::string title;
  std::string content;
  std::string redirecturl;
  std::string thumburl;
  std::string imgurl;
  std::string miniid;  // Of a mini-program share.
  std::string minipage;
};

// A view's request to share: the payload of "EVT_SHARE_INFO".
struct QVSHARECONF {
  int shareid = 0;
  std::string action;  // Carried into links, such as "privyshare".
  std::string data;
  std::vector<SOCIALPLATFORM> platforms;  // Empty for the default list.
  std::vector<std::string> placeholders;  // In the share's content, such as "{text}".
  std::vector<std::string> replacements;  // One for each placeholder.
  std::string finishevent;                // Dispatched when the platform reports the share done.
};

// A picture to share, as the link-share layer takes it.
struct QVSHAREITEM {
  int type = 0;
  int imageType = 0;    // 0: `image` is the picture in Base64; 1: it is the picture's address.
  int displayType = 0;  // 1 also offers saving to the photo album.
  int mode = 0;         // 1 shares the picture itself, anything else a screenshot of the layer.
  std::string title;
  std::string content;
  std::string image;
  std::string link;
  std::string thumb;
  std::string finishevent;
  std::string closeevent;
};
