#include "regras/fiscal/TransmissaoNFe.h"

#include <cmath>

#include "platform/base/Texto.h"
#include "regras/fiscal/EmissaoNFe.h"

namespace {

constexpr size_t MinimoJustificativaContingencia = 15;

}  // namespace

const char* const MsgFalhaComunicacaoNFe =
    "ATENÇÃO !!!!  Falha de comunicação com os Servidores da NF-e.\r\r"
    "Possiveis causas:\r"
    "- Servidores da NF-e fora do ar.\r"
    "- Problemas de conexão com a Internet.\r"
    "- Firewall bloquenado a conexão.\r"
    "- Certificado Digital não encontrado (Se for Cartão ou Token desconecte e conecte novamente).\r\r"
    "Qual o procedimento a adotar ?";

std::string ConfereLotesESeriesNFe(const std::vector<TItemConferenciaNFe>& Itens) {
  for (const TItemConferenciaNFe& Item : Itens) {
    if (!Item.ControlaEstoque || Item.FkEstoqueLcto1 == 0) continue;
    if (Item.ControlaNumeroSerie) {
      if (std::trunc(Item.QuantidadeItem) != Item.QuantidadeNumeroSerie) return MsgQuantidadeNumerosSerie;
    } else if (Item.ControlaLoteProduto && Item.QuantidadeItem != Item.QuantidadeLoteProduto) {
      return MsgQuantidadeLotes;
    }
  }
  return {};
}

std::optional<TdfTipoEmissao> FormaFormularioSeguranca(int FormularioSegurancaNFe) {
  if (FormularioSegurancaNFe == 2) return teContingencia;
  if (FormularioSegurancaNFe == 3) return teFSDA;
  return std::nullopt;
}

bool JustificativaContingenciaValida(std::string_view Texto) {
  return Utf8::Tamanho(Texto) >= MinimoJustificativaContingencia;
}

std::string PerguntaRetornoServidorEstadual(TdfTipoEmissao FormaAtual) {
  if (FormaAtual == teSCAN)
    return "O Servidor Estadual da NF-e esta ativo.\r"
           "Deseja retornar a série e emitir NF-e e sair do modo de Contingência ?\r\r"
           "Importante: o número da nota será trocado para a sequência da Série Padrão.";
  return "O Servidor Estadual da NF-e esta ativo.\r"
         "Deseja sair do modo de Contingência ?\r\r"
         "Importante: Verifique se existem NF-e(s) emitidas em Contingência que necessitam ser transmitidas.";
}

std::string PerguntaContingenciaFederal(bool SVCAN) {
  if (SVCAN)
    return "Servidor Estadual da NF-e inativo e o Servidor de Contingência SVC-AN esta ativo.\r"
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
