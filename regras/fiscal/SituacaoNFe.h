#pragma once
// The rules of reading an NF-e's situation back from the authority that are
// not about the operations form: its report and the over-use notice.
#include <cstdint>
#include <string>
#include <vector>

#include "fiscal/core/Conversao.h"
#include "platform/base/DataHora.h"

// The situation as the authority answered it.
struct TRespostaSituacaoNFe {
  TdfTipoAmbiente Ambiente = taHomologacao;
  std::string VersaoAplicativo;
  int cStat = 0;
  std::string xMotivo;
  std::string ProtocoloAutorizacao;   // of protNFe
  std::string ProtocoloCancelamento;  // of infCanc
  // The protocol and receipt reported: the cancellation event's when there
  // is one, else the authorisation's.
  std::string ProtocoloInformado;
  TDateTime RecebimentoInformado = 0;
};

inline constexpr const char* RotuloProtocoloNFe = "Protocolo da NF-e: ";
inline constexpr const char* RotuloProtocoloCanc = "Protocolo Canc...: ";

// Environment and application version; for a cancelled NF-e the
// cancellation record's protocol and the reported one, otherwise the
// authorisation's; the status; the receipt ("dd/mm/yyyy hh:nn:ss") unless
// empty.
std::string MontaLogSituacaoNFe(const TRespostaSituacaoNFe& Resposta);
// The over-use answer (656) of a re-read authorisation.
std::string MontaLogConsumoIndevido(const TRespostaSituacaoNFe& Resposta);

// One event the query returned.
struct TEventoLogNFe {
  std::string Descricao;  // of its type
  int Sequencia = 0;
  std::string Protocolo;  // of its registration
  TDateTime Data = 0;     // dhEvento
};
inline constexpr const char* RotuloEvento = "Evento...........: ";
inline constexpr const char* RotuloSequencia = "Sequência........: ";
inline constexpr const char* RotuloProtocolo = "Protocolo........: ";
// Each event after an empty line: its type, sequence, protocol and date.
std::string MontaLogEventosNFe(const std::vector<TEventoLogNFe>& Eventos);

// The authority does not know the key (217): the only answer that clears
// an invoice's stored key.
bool ChaveDesconhecidaNFe(int cStat);

// The situation query's answer as the invoice screen's lock reads it: found
// (the query succeeded), not found (ChaveDesconhecidaNFe) or failed (any
// other status, with its reason).
enum class TRespostaChaveNFe : uint8_t { Encontrada, NaoEncontrada, Falhou };
TRespostaChaveNFe RespostaChaveNFe(bool Sucesso, int cStat);
