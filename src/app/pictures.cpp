#include "app/pictures.h"

#include "platform/services.h"

// The pictures are compiled into a static library; register them once.
// Outside any namespace, as the resource registration requires.
static void LoadResources() {
  static const bool loaded = [] {
    Q_INIT_RESOURCE(resources);
    return true;
  }();
  (void)loaded;
}

namespace {
struct Cache {
  int number;
  PictureRef picture;

  // A missing picture is not cached, so the next call asks again.
  PictureRef Get() {
    if (!picture) {
      LoadResources();
      picture = ResourcePicture(QStringLiteral(":/pictures/%1.png").arg(number));
    }
    return picture;
  }
};

Cache run{168}, reset{169}, clear{171}, lineColors{174}, cover{175};
}  // namespace

PictureRef IconRunButton() { return run.Get(); }
PictureRef IconResetButton() { return reset.Get(); }
PictureRef IconClearButton() { return clear.Get(); }
PictureRef LineColors() { return lineColors.Get(); }
PictureRef VHCover() { return cover.Get(); }

void ReleasePictures() {
  for (Cache* cache : {&run, &reset, &clear, &lineColors, &cover}) cache->picture.reset();
}
