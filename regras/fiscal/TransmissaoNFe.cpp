/*
 * Holds the decisions and texts of transmitting an NF-e: the check of lots and serial numbers, the
 * questions about entering and leaving contingency, the emission form to store, the reading of the
 * authority's answer and the reports. The functions keep no state; the caller passes the current
 * form, status or answer and acts on the result. Stored emission forms are the TdfTipoEmissao
 * value plus one, with 0 for none yet. Reports are chains of LinhaLogDFe lines, with
 * CabecalhoLogLote first for a lot and the protocols or a notice after it.
 */
#include "regras/fiscal/TransmissaoNFe.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "fiscal/nfe/ComponenteNFe.h"
#include "platform/base/Texto.h"
#include "regras/fiscal/EmissaoNFe.h"

namespace {

constexpr size_t MinimoJustificativaContingencia = 15;

// Takes plain ints, so both status codes and TdfTipoEmissao values can be passed.
bool Pertence(int Valor, std::initializer_list<int> Lista) {
  for (int V : Lista)
    if (V == Valor) return true;
  return false;
}

}  // namespace

std::string CabecalhoLogLote(const TRespostaLoteNFe& Resposta) {
  return LinhaLogDFe(RotuloAmbiente, DescricaoAmbiente(Resposta.Ambiente)) +
         LinhaLogDFe(RotuloVersaoAplicativo, Resposta.VersaoAplicativo) + LinhaLogDFe(RotuloRecibo, Resposta.Recibo);
}

const char* const MsgFalhaComunicacaoNFe =
    "ATENÇÃO !!!!  Falha de comunicação com os Servidores da NF-e.\r\r"
    "Possiveis causas:\r"
    "- Servidores da NF-e fora do ar.\r"
    "- Problemas de conexão com a Internet.\r"
    "- Firewall bloquenado a conexão.\r"
    "- Certificado Digital não encontrado (Se for Cartão ou Token desconecte e conecte novamente).\r\r"
    "Qual o procedimento a adotar ?";

// Answers the message of the first item that fails, and an empty string when all agree or there
// are none.
std::string ConfereLotesESeriesNFe(const std::vector<TItemConferenciaNFe>& Itens) {
  for (const TItemConferenciaNFe& Item : Itens) {
    // Items without stock control, or with FkEstoqueLcto1 zero, are not checked at all.
    if (!Item.ControlaEstoque || Item.FkEstoqueLcto1 == 0) continue;
    if (Item.ControlaNumeroSerie) {
      // Only the whole part needs serial numbers: 2.7 units with 2 numbers pass. Lots must match
      // exactly, so 2.7 against 2 is refused. An item under serial control is not checked for
      // lots, even when it has both controls.
      if (std::trunc(Item.QuantidadeItem) != Item.QuantidadeNumeroSerie) return MsgQuantidadeNumerosSerie;
    } else if (Item.ControlaLoteProduto && Item.QuantidadeItem != Item.QuantidadeLoteProduto) {
      return MsgQuantidadeLotes;
    }
  }
  return {};
}

// Values other than 2 and 3 answer nullopt, meaning no security form, so the caller must test the
// result before using it.
std::optional<TdfTipoEmissao> FormaFormularioSeguranca(int FormularioSegurancaNFe) {
  if (FormularioSegurancaNFe == 2) return teContingencia;
  if (FormularioSegurancaNFe == 3) return teFSDA;
  return std::nullopt;
}

bool JustificativaContingenciaValida(std::string_view Texto) {
  // Texto.size() would count bytes, two for an "ã" in UTF-8, and let shorter texts through. The
  // limit is inclusive, and blanks are not trimmed here.
  return Utf8::Tamanho(Texto) >= MinimoJustificativaContingencia;
}

std::string PerguntaRetornoServidorEstadual(TdfTipoEmissao FormaAtual) {
  // Leaving SCAN also changes the series, so its question warns of the new number; every other
  // form gets the reminder about notes still to be transmitted.
  if (FormaAtual == teSCAN)
    return "O Servidor Estadual da NF-e esta ativo.\r"
           "Deseja retornar a série e emitir NF-e e sair do modo de Contingência ?\r\r"
           "Importante: o número da nota será trocado para a sequência da Série Padrão.";
  return "O Servidor Estadual da NF-e esta ativo.\r"
         "Deseja sair do modo de Contingência ?\r\r"
         "Importante: Verifique se existem NF-e(s) emitidas em Contingência que necessitam ser transmitidas.";
}

std::string PerguntaContingenciaFederal(TdfTipoEmissao Federal) {
  // Every form other than teDPEC and teSVCRS is named SVC-AN, so the caller should pass only a
  // federal contingency form.
  if (Federal != teDPEC)
    return std::string("Servidor Estadual da NF-e inativo e o Servidor de Contingência ") +
           (Federal == teSVCRS ? "SVC-RS" : "SVC-AN") +
           " esta ativo.\r"
           "Deseja emitir NF-e em Contingência ?";
  return "Servidor Estadual da NF-e inativo e o Servidor de Contingência DPEC esta ativo.\r"
         "Deseja emitir NF-e em Contingência ?\r\r"
         "Importante: Esta NF-e precisa ser transmitida posteriormente quando o Servidor Estadual da NF-e voltar ao ar.";
}

std::string AvisoTrocaFormularioSeguranca(bool Estadual) {
  return std::string("ATENÇÃO !!!! Servidor ") + (Estadual ? "Estadual" : "Federal") +
         " retornou ao funcionamento.\r\r"
         "A NF-e será transmitida, favor trocar os Formulários de Segurança da impressora por papel sulfite antes "
         "de continuar o processo de transmissão.";
}

// The CR is added even when Valor is empty, and other code counts on it: MontaLogEventoMDFe
// removes exactly one character from the end.
std::string LinhaLogDFe(std::string_view Rotulo, std::string_view Valor) {
  return std::string(Rotulo) + std::string(Valor) + "\r";
}

std::string NomeServidorStatus(TdfTipoEmissao Forma) {
  switch (Forma) {
    case teNormal: return "Estadual";
    case teSCAN: return "Contingência SCAN";
    case teDPEC: return "Contingência DPEC";
    case teSVCAN: return "Contingência SVCAN";
    case teSVCRS: return "Contingência SVCRS";
    case teSVCSP: return "Contingência SVCSP";
    // These forms have no server name and give an empty text; MontaLogStatusServico still writes
    // the server line, with no value. With no default label, a compiler can warn when the enum
    // gains a form.
    case teContingencia:
    case teFSDA:
    case teOffLine: break;
  }
  return {};
}

std::string MontaLogStatusServico(TdfTipoEmissao Forma, const TRespostaStatusNFe& Resposta) {
  return LinhaLogDFe(RotuloAmbiente, DescricaoAmbiente(Resposta.Ambiente)) +
         LinhaLogDFe(RotuloVersaoAplicativo, Resposta.VersaoAplicativo) +
         LinhaLogDFe(RotuloServidor, NomeServidorStatus(Forma)) +
         LinhaLogDFe(RotuloStatus, std::to_string(Resposta.cStat) + " - " + Resposta.xMotivo) +
         LinhaLogDFe(RotuloRecebimento, FormatDateTime("dd/mm/yyyy hh:nn:ss", Resposta.Recebimento)) +
         RotuloObservacao + Resposta.Observacao;
}

int FormaEmissaoAntesDoEnvio(int Atual, TdfTipoEmissao Forma, bool NotaEmitida) {
  // A form is chosen when none is stored, or when 2, 5, 6, 7 or 8 is stored and the note is not
  // issued yet. So 6 on an unissued note becomes Forma + 1, while 6 on an issued one, or 3 on
  // either, stays.
  return Atual == 0 || (Pertence(Atual, {2, 5, 6, 7, 8}) && !NotaEmitida) ? Forma + 1 : Atual;
}

int FormaEmissaoComProtocolo(int Atual, TdfTipoEmissao Forma, bool NotaEmitida) {
  // Narrower than FormaEmissaoAntesDoEnvio: once there is a protocol only 0, or 2 and 5 on an
  // unissued note, are replaced. A stored 6, 7 or 8 is kept, as the form the note was sent with.
  return Atual == 0 || (Pertence(Atual, {2, 5}) && !NotaEmitida) ? Forma + 1 : Atual;
}

// Drops the three-letter prefix: "NFe35" gives "35". The min keeps substr from throwing
// std::out_of_range on an Id shorter than three characters, which gives an empty key.
std::string ChaveDoIdNFe(std::string_view Id) { return std::string(Id.substr(std::min<size_t>(3, Id.size()))); }

bool GravaProtocoloProprio(int cStat, TdfTipoEmissao Forma) {
  // Both conditions are needed: a processed status under teDPEC, teContingencia, teFSDA or
  // teOffLine still answers false.
  return TComponenteNFe::VerificaStatusProcessado(cStat) &&
         Pertence(Forma, {teNormal, teSCAN, teSVCAN, teSVCRS, teSVCSP});
}

// True does not mean authorised: 105 is a lot still in processing, and a denied note counts as
// well.
bool TransmissaoAceita(int Status) { return Pertence(Status, {100, 105, 150}) || StatusDenegado(Status); }

bool ErroEnvioAceito(std::string_view Mensagem) {
  const std::string Texto = Utf8::Maiusculas(Mensagem);
  // The message is put in upper case before the search, so a text added to this list must be in
  // upper case too. A match anywhere in the message is enough.
  for (const char* Aceito : {"LOTE EM PROCESSAMENTO", "USO DENEGADO", "NF-E ESTÁ DENEGADA", "DUPLICIDADE DE NF-E"})
    if (Texto.find(Aceito) != std::string::npos) return true;
  return false;
}

std::string MontaLogProtocoloNFe(const std::vector<TProtocoloLogNFe>& Protocolos) {
  std::string Log;
  for (const TProtocoloLogNFe& P : Protocolos) {
    Log += "\r" + LinhaLogDFe(RotuloNotaProtocolo, P.NumeroNota + " / " + P.Protocolo) +
           LinhaLogDFe(RotuloStatus, std::to_string(P.cStat) + " - " + P.xMotivo);
    // A zero Recebimento means no receipt time, and its line is omitted instead of showing a false
    // date.
    if (P.Recebimento != 0)
      Log += LinhaLogDFe(RotuloDataHoraRecebimento, FormatDateTime("dd/mm/yyyy - hh:nn:ss", P.Recebimento));
  }
  return Log;
}

std::string MontaLogTransmissaoNFe(const TRespostaLoteNFe& Resposta) {
  // A denied note gets the notice in place of the protocols, so their numbers and reasons are not
  // shown.
  if (StatusDenegado(Resposta.Status))
    return CabecalhoLogLote(Resposta) +
           "\r*** NOTA DENEGADA ***\r\r"
           "Nota Fiscal Eletrônica (NF-e) Denegada pela Sefaz e o Número de Nota \r"
           "não poderá ser reaproveitado.";
  return CabecalhoLogLote(Resposta) + MontaLogProtocoloNFe(Resposta.Protocolos);
}

std::string MontaLogTransmissaoDPEC(const TRespostaLoteNFe& Resposta) {
  // Only 105 has a notice here; a denied status goes on to the ordinary protocol lines, unlike in
  // MontaLogTransmissaoNFe.
  if (Resposta.Status == 105)
    return CabecalhoLogLote(Resposta) +
           "\r*** LOTE EM PROCESSAMENTO ***\r\r"
           "Aguarde para que o Lote seja processado pelo Servidor da NF-e. "
           "Posteriormente acesse no menu \"NF-e\" a opção \"Le Aprovação da NF-e\" "
           "e verifique se a nota foi processada com sucesso.";
  return CabecalhoLogLote(Resposta) + MontaLogProtocoloNFe(Resposta.Protocolos);
}

std::string MontaLogFormularioSeguranca(TdfTipoAmbiente Ambiente, TdfTipoEmissao Forma) {
  return LinhaLogDFe(RotuloAmbiente, DescricaoAmbiente(Ambiente)) +
         LinhaLogDFe(RotuloStatus, std::string("DANFE Impresso em Contingência. - ") +
                                       (Forma == teFSDA ? "FS-DA" : "FS")) +
         "\rImportante: Nota Fiscal emitida em Formulário de Segurança. "
         "Posteriormente deve ser transmitida para os Servidores da NF-e.";
}

// The whole part is the day and the fraction the time: 45000.75 gives 45000 here and 0.75, which
// is 18:00, in HoraDaDataHora. The two results add up to the original value.
TDateTime DiaDaDataHora(TDateTime DataHora) { return std::floor(DataHora); }

TDateTime HoraDaDataHora(TDateTime DataHora) { return DataHora - std::floor(DataHora); }
