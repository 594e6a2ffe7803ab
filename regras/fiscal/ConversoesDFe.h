#pragma once
// The text conversions of the electronic fiscal documents' operations: the
// digits of a document number, free texts with ";" as line separator, the
// access key as digits, the key's numeric code, the service list item and the
// correction letter's text.
#include <string>
#include <string_view>
#include <vector>

// The text without the characters of "(),.-/" and of Extras, trimmed.
std::string SomenteDigitosDocumento(std::string_view Texto, std::string_view Extras = "");

// The member of a code list whose XML code is Codigo; Padrao when none is.
template <class TEnum>
TEnum PeloCodigo(TEnum (*Converte)(bool&, std::string_view), std::string_view Codigo, TEnum Padrao) {
  bool Ok = false;
  const TEnum R = Converte(Ok, Codigo);
  return Ok ? R : Padrao;
}

// Trimmed, ";" made ",", then each CR LF, CR and LF made ";".
std::string NormalizaMensagem(std::string_view Texto);

// Whether Texto is Minimo to Maximo digits and nothing else.
bool DigitosEntre(std::string_view Texto, size_t Minimo, size_t Maximo);

// SomenteDigitosDocumento of the key; of 45 or more characters, the last 44.
std::string ChaveSomenteDigitos(std::string_view Chave);

// The 8-digit numeric code of a document's access key: the one of the key
// stored with the document when that key is of the same number and its code
// is not the number; else a new random code (GeraCodigoNumericoAleatorio).
int GeraCodigoNumerico(int Numero, std::string_view ChaveGuardada);

// The service list item of an NF-e (LC 116/2003, "NN.NN") from the code the
// items keep as an integer (1401 is "14.01", 107 "01.07"); empty for 0 or less.
std::string ItemListaServicoNFe(int Codigo);

// The 27 irregularities of a correction letter, code 1 first: the two-digit
// code, "-" and its description; 20 to 27 carry their own on each letter.
const std::vector<std::string>& DescricoesIrregularidades();

struct TIrregularidadeCarta {
  int Codigo = 0;
  std::string Descricao, Retificacao;
};

inline constexpr const char* MensagemCorrecaoLonga = "Motivo da Correção utrapassa 1000 caracteres.";

// Each irregularity, in the given order, as its label + ": " + the
// normalised correction + ";": the list's description for codes 1 to 19,
// the row's own for the others. Raises MensagemCorrecaoLonga above 1000
// characters.
std::string MontaTextoCorrecao(const std::vector<TIrregularidadeCarta>& Irregularidades);
