#pragma once
// Templates of the identifiers a provider writes: the RPS and declaration
// Ids of the writer and the Id attributes of the batch and of the
// cancellation. A template is a literal prefix and parts from a fixed list.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace NFSe {

enum class TParteId : uint8_t {
  piDigitosRps,      // the digits of the RPS number
  piNumeroRps,       // the RPS number as typed
  piSerieRps,
  piTipoRps,         // the RPS type as the provider codes it
  piDocEmitente,     // the emitter's CNPJ (CaracteresCpfCnpj)
  piDocPrestador,    // the note provider's document (CaracteresCpfCnpj)
  piDigitosNumero,   // the digits of the batch or note number
  piAno              // the current year
};

// Zero-filled on the left to the width, or cut to its first Largura
// characters; or trimmed, then either of the two.
enum class TLarguraId : uint8_t { llLivre, llZeros, llCorta, llZerosOuCorta };

struct TParteModeloId {
  TParteId Parte = TParteId::piDigitosRps;
  TLarguraId Ajuste = TLarguraId::llLivre;
  int Largura = 0;
};

struct TModeloId {
  std::string Prefixo;
  std::vector<TParteModeloId> Partes;
  // The attribute is written as "Id" when the provider has no Identificador.
  bool SemIdentificador = false;
};

struct TIdentificadores {
  std::optional<TModeloId> Rps, Declaracao, Lote, Cancelamento;
};

// The values the parts are taken from.
struct TValoresId {
  std::string NumeroRps, SerieRps, TipoRps, DocEmitente, DocPrestador, Numero;
  int Ano = 0;
};

std::string MontaId(const TModeloId& Modelo, const TValoresId& Valores);
// The attribute text (" Name=\"value\"", escaped) of the template, named by
// Identificador; empty when there is no name to give it.
std::string AtributoId(const TModeloId& Modelo, const std::string& Identificador,
                       const TValoresId& Valores);

}  // namespace NFSe
