#pragma once
// An outgoing invoice's referenced documents: the checks of an access key
// and of a coupon's model, and the document an access key names.
#include <string>
#include <string_view>

namespace RegrasDocumentosReferenciados {

constexpr const char* MensagemErroChave = "Erro na Chave da NF-e.";
// "Modelo de Cupom Fiscal Inválido." and the three models accepted.
std::string MensagemModeloCupomInvalido();

// The key without its blanks and dots.
std::string DigitosChave(std::string_view Chave);
// An empty key, or one of 44 characters without its blanks and dots.
bool ChaveAceita(std::string_view Chave);
// A coupon's model: "2B", "2C" or "2D".
bool ModeloCupomAceito(std::string_view Modelo);

// The issuer's CNPJ (positions 7 to 20, written 99.999.999/9999-99), the
// model (21-22), the series (23-25) and the number (26-34) of a key of 44
// digits; Valido false for any other key.
struct TDocumentoChave {
  bool Valido = false;
  std::string Cnpj, Modelo, Serie;
  int Numero = 0;
};
TDocumentoChave DocumentoDaChave(std::string_view Chave);

}  // namespace RegrasDocumentosReferenciados
