// The picture of a cross-promotion ad as a sprite of its own texture, made for the view that shows
// it; the view lets it go (and the ad's bytes with Release) when it is done.
#pragma once

#include "engine/render/sprite.h"

namespace isle::CrossPromotion {

class CrossPromoAd;

// An empty sprite when there is no renderer or the picture is gone; a picture that does not decode
// shows the renderer's placeholder.
engine::Sprite CrossPromoSprite(const CrossPromoAd& ad);

}  // namespace isle::CrossPromotion
