// Grammatical genders shared by the family table and the vocabulary.
#pragma once

namespace openings {

enum class Gender { MASCULINE, FEMININE };

}  // namespace openings
