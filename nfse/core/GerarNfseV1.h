#pragma once
// GerarNfse on the ABRASF 1 layout, which the family does not offer, for the
// providers that issue notes one request at a time: which emission modes go
// this way, the envelope around the RPS list and the reading of the notes
// the answer returns.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "nfse/tables/VEZuNFSeXConversao.h"
#include "platform/xml/ArvoreXml.h"

namespace NFSe {

class TNFSeEmiteResponse;
class TNotasFiscais;
class TVEZuNFSeXProvider;

enum class TEnvelopeGerarNfse : uint8_t {
  egListaRps,  // "GerarNfseEnvio" around the RPS list
  egLoteRps,   // "GerarNfseEnvio" around a "LoteRps" holding the list
  egLote,      // the family's batch under the root of the synchronous batch
};

struct TGerarNfseV1 {
  std::vector<TModoEnvioNFSe> Modos{TModoEnvioNFSe::envGerarNFSe};
  TEnvelopeGerarNfse Envelope = TEnvelopeGerarNfse::egListaRps;
  // Each RPS signed as a batch's (ConfigAssinar.Rps), not as GerarNfse's.
  bool AssinaRpsDoLote = false;
  // The answer's root carries the verification code.
  bool CodigoVerificacao = false;
  // A "CompNfse" without the path to its RPS number is skipped; otherwise
  // it ends the reading with "X999".
  bool IgnoraNotaIncompleta = false;

  bool Serve(TModoEnvioNFSe Modo) const;
};

// The batch of egLoteRps: its number, the emitter's documents (digits only)
// and the count of RPS; Atributos are the batch's whole attribute texts.
struct TLoteGerarNfse {
  std::string Numero, Cnpj, InscricaoMunicipal, Atributos;
  size_t Quantidade = 0;
};

// "GerarNfseEnvio" declaring Xmlns as its default namespace (nothing when
// empty) around the list, or around the batch holding it.
std::string MontaGerarNfseEnvio(TEnvelopeGerarNfse Envelope, const std::string& Xmlns,
                                const std::string& ListaRps, const TLoteGerarNfse& Lote = {});

// The messages of "ListaMensagemRetorno" and, when the answer also has it,
// of "ListaMensagemRetornoLote" (read by LeMensagens with the list's name);
// "DataRecebimento", "Protocolo" (and the verification code); then every
// "CompNfse" of "ListaNfse" (or of the root) loaded into the note of its RPS number and saved.
void LeRetornoGerarNfse(const TGerarNfseV1& Estrategia, TVEZuNFSeXProvider& Provedor,
                        TNotasFiscais& Notas, TNFSeEmiteResponse& Resposta,
                        const std::function<void(TElementoXml, const std::string&)>& LeMensagens);

}  // namespace NFSe
