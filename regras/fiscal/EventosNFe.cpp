#include "regras/fiscal/EventosNFe.h"

#include "fiscal/nfe/EventoNFe.h"
#include "regras/fiscal/ConversoesDFe.h"
#include "regras/fiscal/EmissaoNFe.h"
#include "regras/fiscal/SituacaoNFe.h"
#include "regras/fiscal/TransmissaoNFe.h"

namespace {

constexpr size_t TamanhoChaveEvento = 44;
constexpr size_t InicioNumeroNaChave = 25, TamanhoNumeroNaChave = 9;

}  // namespace

TRespostaEventoNFe RespostaEventoNFe(const TRetEventoNFe& Lote, const TRetInfEvento* Evento) {
  TRespostaEventoNFe R{.Ambiente = Lote.tpAmb, .VersaoAplicativo = Lote.verAplic};
  if (!Evento && Lote.retEvento.Quantidade() > 0) Evento = &Lote.retEvento.PegaItemNFe(0).RetInfEvento;
  if (!Evento) return R;
  R.chNFe = Evento->chNFe;
  R.nProt = Evento->nProt;
  R.cStat = Evento->cStat;
  R.xMotivo = Evento->xMotivo;
  R.dhRegEvento = Evento->dhRegEvento;
  return R;
}

std::string MontaLogEventoNFe(std::string_view Evento, const TRespostaEventoNFe& Resposta) {
  const std::string Nota = Resposta.chNFe.size() >= InicioNumeroNaChave + TamanhoNumeroNaChave
                               ? Resposta.chNFe.substr(InicioNumeroNaChave, TamanhoNumeroNaChave)
                               : std::string();
  std::string Log = LinhaLogDFe(RotuloAmbiente, DescricaoAmbiente(Resposta.Ambiente)) +
                    LinhaLogDFe(RotuloVersaoAplicativo, Resposta.VersaoAplicativo) + "\r" +
                    LinhaLogDFe(RotuloEvento, Evento) + LinhaLogDFe(RotuloNotaProtocolo, Nota + " / " + Resposta.nProt) +
                    LinhaLogDFe(RotuloStatus, std::to_string(Resposta.cStat) + " - " + Resposta.xMotivo);
  if (Resposta.dhRegEvento != 0)
    Log += LinhaLogDFe(RotuloDataHoraRecebimento, FormatDateTime("dd/mm/yyyy - hh:nn:ss", Resposta.dhRegEvento));
  return Log;
}

std::string MontaLogRespostaProtocolo(const TRespostaProtocoloNFe& Resposta) {
  std::string Log = LinhaLogDFe(RotuloAmbiente, DescricaoAmbiente(Resposta.Ambiente)) +
                    LinhaLogDFe(RotuloVersaoAplicativo, Resposta.VersaoAplicativo) +
                    LinhaLogDFe(RotuloProtocolo, Resposta.Protocolo) +
                    LinhaLogDFe(RotuloStatus, std::to_string(Resposta.cStat) + " - " + Resposta.xMotivo);
  if (Resposta.Recebimento != 0)
    Log += LinhaLogDFe(RotuloRecebimento, FormatDateTime("dd/mm/yyyy hh:nn:ss", Resposta.Recebimento));
  return Log;
}

bool EventoNFeRegistrado(int StatusLote, int StatusEvento, bool Cancelamento) {
  if (StatusLote != 128) return false;
  if (StatusEvento == 135 || StatusEvento == 136) return true;
  return Cancelamento && (StatusEvento == 151 || StatusEvento == 155);
}

std::string NomeXMLEventoTrabalho(bool Cancelamento, std::string_view Chave, int Sequencia) {
  if (!DigitosEntre(Chave, TamanhoChaveEvento, TamanhoChaveEvento) || Sequencia < 0 || Sequencia > 99) return {};
  return std::string(Cancelamento ? "110111" : "110110") + std::string(Chave) + (Sequencia < 10 ? "0" : "") +
         std::to_string(Sequencia) + "-procEventoNFe.xml";
}

bool Leiaute310MinasGerais(std::string_view SiglaEstado, TDateTime Hoje, bool Cancelamento) {
  if (SiglaEstado != "MG") return false;
  return Hoje < (Cancelamento ? EncodeDate(2018, 7, 1) : EncodeDate(2018, 8, 1));
}
