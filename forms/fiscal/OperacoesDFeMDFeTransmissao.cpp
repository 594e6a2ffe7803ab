// The MDF-e transmission of the fiscal operations form.
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "Lib/core/LibServidor.h"
#include "fiscal/mdfe/MDFeWebServices.h"
#include "fiscal/mdfe/Manifestos.h"
#include "forms/fiscal/OperacoesDFe.h"
#include "platform/data/Field.h"
#include "platform/data/Valor.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/interacao/LibMsgBox.h"
#include "regras/fiscal/CaminhosXML.h"
#include "regras/fiscal/TransmissaoMDFe.h"

namespace {

// The access key of a manifest's identifier ("MDFe" + 44 digits).
std::string ChaveDoManifesto(const MDFe::Manifesto& Item) {
  const std::string& Id = Item.MDFe.infMDFe.ID;
  return Id.size() > 4 ? Id.substr(4) : std::string();
}

}  // namespace

void TOperacoesDFe::DefineFormaEmissaoMDFe(TAcaoEmissaoNFe& Acao, TdfTipoEmissao& FormaEmissao) {
  do {
    Acao = TAcaoEmissaoNFe::Cancela;
    if (ConsultaStatusServicoMDFe(false)) {
      FormaEmissao = teNormal;
      Acao = TAcaoEmissaoNFe::Envia;
      return;
    }
    if (Mensagem(PerguntaContingenciaMDFe, 3, bmNao) == ResultadoModal::Sim) {
      FormaEmissao = teContingencia;
      Acao = TAcaoEmissaoNFe::Envia;
      return;
    }
    if (MensagemOpcoes(FalhaComunicacaoMDFe, 2, {BotaoRetentar, BotaoCancela}) == 0) Acao = TAcaoEmissaoNFe::Retentar;
  } while (Acao == TAcaoEmissaoNFe::Retentar);
}

bool TOperacoesDFe::TransmiteMDFeCarregado(bool Imprime) {
  mmDFe->SetText("");
  ConfiguraDamdfe();
  TAcaoEmissaoNFe Acao = TAcaoEmissaoNFe::Cancela;
  TdfTipoEmissao FormaEmissao = teNormal;
  DefineFormaEmissaoMDFe(Acao, FormaEmissao);
  if (Acao != TAcaoEmissaoNFe::Envia) return false;
  ConfiguraMDFe(FormaEmissao, true);
  CarregaMDFe(true);
  MDFe.Manifestos().GeraXmlTodos();
  if (FormaEmissao == teContingencia) {
    MDFe.Manifestos().AssinaTodos();
    MDFe.Manifestos().ValidaTodos();
    GravaProtocoloMDFe(teContingencia);
    ArquivaMDFeContingencia();
    ImprimeDamdfeCarregado(false);
    mmDFe->SetText(MontaLogContingenciaMDFe(MDFe.Configuracoes().WebServices().Ambiente));
    return false;
  }
  EnviaManifestos(teNormal);
  GravaProtocoloMDFe(teNormal);
  MoveXMLMDFeAutorizado();
  const MDFe::TMDFeRetRecepcao& Retorno = MDFe.WebServices().RetRecepcao;
  TRespostaLoteNFe Resposta{.Ambiente = Retorno.tpAmb,
                            .VersaoAplicativo = Retorno.verAplic,
                            .Recibo = Retorno.PegaRecibo(),
                            .Status = Retorno.cStat};
  if (const TRetConsReciDFe* Recibo = Retorno.RetConsReciDFe.get()) {
    for (size_t I = 0; I < Recibo->ProtDFe.Quantidade(); ++I) {
      const TProtDFeCollectionItem& P = Recibo->ProtDFe.LeItem(I);
      if (I == 0) Resposta.Status = P.cStat;
      const std::string Numero =
          I < MDFe.Manifestos().Quantidade() ? MDFe.Manifestos().NumeroDocumento(I) : std::string();
      Resposta.Protocolos.push_back(
          {.NumeroNota = Numero, .Protocolo = P.nProt, .cStat = P.cStat, .xMotivo = P.xMotivo, .Recebimento = P.dhRecbto});
    }
  }
  mmDFe->SetText(MontaLogTransmissaoMDFe(Resposta));
  if (Resposta.Status == 100 && Imprime) ImprimeDamdfeCarregado(false);
  return Resposta.Status == 100 || Resposta.Status == 105;
}

void TOperacoesDFe::EnviaManifestos(TdfTipoEmissao FormaEmissao) {
  MDFe.Manifestos().AssinaTodos();
  MDFe.Manifestos().ValidaTodos();
  GravaChaveMDFe(FormaEmissao);
  MDFe.WebServices().EnviaLoteMDFe(LeGenerator("G_LoteNFe"), false);
}

void TOperacoesDFe::GravaChaveMDFe(TdfTipoEmissao FormaEmissao) { GravaManifestos(FormaEmissao, false); }

void TOperacoesDFe::GravaProtocoloMDFe(TdfTipoEmissao FormaEmissao) { GravaManifestos(FormaEmissao, true); }

void TOperacoesDFe::GravaManifestos(TdfTipoEmissao FormaEmissao, bool ComProtocolo) {
  for (size_t I = 0; I < MDFe.Manifestos().Quantidade(); ++I) {
    const MDFe::Manifesto& Item = MDFe.Manifestos().PegaItem(I);
    if (!cdsMDF.Locate("Numero", {TValor::Inteiro32(Item.MDFe.ide.nMDF)}, 0)) continue;
    cdsMDF.Edit();
    if (cdsMDF.FieldByName("FormaEmissao").AsInteger() == 0)
      cdsMDF.FieldByName("FormaEmissao").SetAsInteger(FormaEmissao + 1);
    cdsMDF.FieldByName("ChaveMDFe").SetAsString(ChaveDoManifesto(Item));
    if (ComProtocolo && Item.VerificaAutorizacaoMDFe()) {
      const MDFe::TProcMDFe& Protocolo = Item.MDFe.procMDFe;
      cdsMDF.FieldByName("Status").SetAsString("T");
      cdsMDF.FieldByName("ProtocoloMDFe").SetAsString(Protocolo.nProt);
      cdsMDF.FieldByName("DataRecebimentoMDFe").SetAsDateTime(DiaDaDataHora(Protocolo.dhRecbto));
      cdsMDF.FieldByName("HoraRecebimentoMDFe").SetAsDateTime(HoraDaDataHora(Protocolo.dhRecbto));
    }
    cdsMDF.Post();
  }
  GravaMDF();
}

void TOperacoesDFe::GravaMDF() {
  if (!cdsMDF.GravaComTransacao()) throw std::runtime_error(MsgErroGravacaoManifesto);
}

void TOperacoesDFe::MoveXMLMDFeAutorizado() {
  const std::string Raiz = cdsEmpresa.FieldByName("DiretorioMDFeArquivosXML").AsString();
  const std::string Salvar = MDFe.Configuracoes().Arquivos().PathSalvar();
  for (size_t I = 0; I < MDFe.Manifestos().Quantidade(); ++I) {
    const MDFe::Manifesto& Item = MDFe.Manifestos().PegaItem(I);
    if (!Item.VerificaAutorizacaoMDFe()) continue;
    const std::string Destino = MontaCaminhoXMLMDFe(Raiz, Item.MDFe.ide.dhEmi, ChaveDoManifesto(Item));
    if (Destino.empty()) throw std::runtime_error("ID Inválido. Impossível Salvar XML");
    const std::filesystem::path Alvo(Destino);
    const std::string Pasta = Alvo.parent_path().string();
    const std::string Nome = Alvo.filename().string();
    if (!CriaPasta(Pasta)) Mensagem(MsgFalhaPastaMDFe(Nome, Salvar, Pasta), 1);
    const std::string Origem = (std::filesystem::path(Salvar) / Nome).string();
    if (CopiaArquivo(Origem, Destino, true, true, false, false, false, false)) ApagaArquivo(Origem, false);
  }
}

void TOperacoesDFe::ArquivaMDFeContingencia() {
  const std::string Destino = CaminhoXMLMDFe();
  if (Destino.empty()) throw std::runtime_error("ID Inválido. Impossível Salvar XML");
  const std::string Pasta = std::filesystem::path(Destino).parent_path().string();
  if (!CriaPasta(Pasta))
    throw std::runtime_error(MsgFalhaPastaMDFe(std::filesystem::path(Destino).filename().string(),
                                               MDFe.Configuracoes().Arquivos().PathSalvar(), Pasta));
  std::ofstream(Destino, std::ios::binary) << MDFe.Manifestos().PegaItem(0).XmlOriginal;
}
