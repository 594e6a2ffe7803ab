#include "forms/fiscal/OperacoesDFe.h"

#include <filesystem>
#include <stdexcept>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibServidor.h"
#include "fiscal/nfe/NFeWebServices.h"
#include "forms/fiscal/ConfiguracaoNFe.h"
#include "platform/data/Field.h"
#include "platform/data/Valor.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "platform/interacao/LibMensagem.h"
#include "regras/fiscal/ConversoesDFe.h"
#include "regras/fiscal/DistribuicaoDFe.h"

namespace {

constexpr int MensagemErroDistribuicao = 1;
constexpr int EventoDocumentoCompleto = 2;
constexpr const char* MsgErroGravacaoDistribuicao = "Erro na gravação dos dados da Distribuição de DF-e.";

std::string TextoDistribuicao(const TClientDataSet& D, const char* Campo) { return D.FieldByName(Campo).AsString(); }

// The incoming folder, made when missing.
void PreparaPastaEntradaDFe(const std::string& Pasta) {
  if (Pasta.empty()) throw std::runtime_error("Diretório para Arquivos XML de Entrada não Definido.");
  if (!std::filesystem::is_directory(Pasta) && !CriaPasta(Pasta))
    throw std::runtime_error("Falha na criação do Diretório para Arquivos XML de Entrada.\r" + Pasta);
}

// Texto written to Caminho when its folder exists or can be made; else the message.
std::string GravaArquivoDFe(const std::string& Caminho, const std::string& Texto, const char* MsgFalhaPasta) {
  if (!CriaPasta(std::filesystem::path(Caminho).parent_path().string())) {
    Mensagem(MsgFalhaPasta, MensagemErroDistribuicao);
    return {};
  }
  return GravaTextoArquivo(Caminho, Texto) ? Caminho : std::string();
}

}  // namespace

void TOperacoesDFe::ConfiguraNFeDistribuicao() {
  const TEmpresaDFe E = Empresa();
  PastaTrabalhoXML(E.DiretorioNFeArquivosXML);
  PreparaPastaEntradaDFe(TextoDistribuicao(cdsEmpresa, "DiretorioArquivosXMLEntrada"));
  ConfiguraNFe(NFe, E, teNormal, true, Relogio);
}

void TOperacoesDFe::AbreDistribuicaoDFe(int PkEmpresa, int PkDocumento) {
  cdsDistribuicaoDFe.Params.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(PkEmpresa);
  cdsDistribuicaoDFe.Params.ParamByName("iPk").Value = TValor::Inteiro32(PkDocumento);
  cdsDistribuicaoDFe.Reabre();
}

void TOperacoesDFe::BuscaDocumentosDistribuidos(const std::string& NSU) {
  ConfiguraNFeDistribuicao();
  AbreDistribuicaoDFe(KvAmbiente().PkEmpresa(), 0);
  cdsDistribuicaoDFe.Last();
  const std::string UltimoNSU =
      cdsDistribuicaoDFe.IsEmpty() ? "0" : std::to_string(cdsDistribuicaoDFe.FieldByName("NSU").AsInteger());
  NFe.ConsultaDistribuicaoDFe(cdsEmpresa.FieldByName("CodigoIbgeEstado").AsInteger(),
                              SomenteDigitosDocumento(TextoDistribuicao(cdsEmpresa, "CNPJ")), UltimoNSU, NSU, "");
  GravaDocumentosDistribuidos(false);
}

std::string TOperacoesDFe::BuscaDocumentoPorChave(const std::string& Chave) {
  ConfiguraNFeDistribuicao();
  AbreDistribuicaoDFe(KvAmbiente().PkEmpresa(), 0);
  NFe.ConsultaDistribuicaoChave(cdsEmpresa.FieldByName("CodigoIbgeEstado").AsInteger(),
                                SomenteDigitosDocumento(TextoDistribuicao(cdsEmpresa, "CNPJ")),
                                ChaveSomenteDigitos(Chave));
  return GravaDocumentosDistribuidos(true);
}

std::string TOperacoesDFe::GravaDocumentosDistribuidos(bool SempreEventoCompleto) {
  TKvClientDataSet& D = cdsDistribuicaoDFe;
  std::string Caminho;
  TdocZipCollection& Documentos = NFe.Servicos().DistribuicaoDFe.RetDistDFeInt->docZip;
  for (size_t I = 0; I < Documentos.Quantidade(); ++I) {
    const TdocZipCollectionItem& Documento = Documentos.LeItem(I);
    if (!DocumentoDeNFeDistribuido(Documento.schema)) continue;
    const TLinhaDistribuicaoDFe Linha = LinhaDistribuicaoDFe(Documento.resDFe);
    const bool Completo = DocumentoCompletoDFe(Documento.XmlDocumento);
    const int NSU = std::stoi(Documento.NSU);
    if (D.Locate("CHAVE", {TValor::Texto(Linha.Chave)}, 0)) {
      if (!Completo) continue;
      D.Edit();
    } else if (D.Locate("NSU", {TValor::Inteiro32(NSU)}, 0)) {
      continue;
    } else {
      D.Append();
      D.FieldByName("PK").SetAsInteger(LeGenerator("G_DistribuicaoDFe"));
      D.FieldByName("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
      D.FieldByName("CODIGO").SetAsInteger(Linha.Codigo);
      D.FieldByName("EMISSAO").SetAsDateTime(Linha.Emissao);
      D.FieldByName("ENTRADASAIDA").SetAsString(Linha.EntradaSaida);
      D.FieldByName("NOMEEMITENTE").SetAsString(Linha.NomeEmitente);
      D.FieldByName("CNPJEMITENTE").SetAsString(Linha.CNPJEmitente);
      D.FieldByName("VALOR").SetAsCurrency(Linha.Valor);
      D.FieldByName("CHAVE").SetAsString(Linha.Chave);
    }
    D.FieldByName("NSU").SetAsInteger(NSU);
    D.FieldByName("STATUSDFE").SetAsString(Linha.StatusDFe);
    if (Completo) {
      if (SempreEventoCompleto || !TemEventoDistribuicao(EventoDocumentoCompleto))
        AcrescentaEventoDistribuicao(EventoDocumentoCompleto);
      const std::string Salvo = SalvaXMLNFeRecebida(Linha.Chave, Documento.XmlDocumento);
      if (Salvo.empty()) mmDFe->SetText(mmDFe->Text() + "XML do NSU " + Documento.NSU + " não gravado.\r");
      else Caminho = Salvo;
    }
    D.Post();
  }
  if (!D.GravaComTransacao()) throw std::runtime_error(MsgErroGravacaoDistribuicao);
  return Caminho;
}

bool TOperacoesDFe::TemEventoDistribuicao(int TipoGuardado) {
  TKvClientDataSet& E = cdsEventodistribuicaoDFe;
  for (E.First(); !E.Eof(); E.Next())
    if (E.FieldByName("FK_TIPOEVENTODISTRIBUICAODFE").AsInteger() == TipoGuardado) return true;
  return false;
}

void TOperacoesDFe::AcrescentaEventoDistribuicao(int TipoGuardado) {
  TKvClientDataSet& E = cdsEventodistribuicaoDFe;
  E.Append();
  E.FieldByName("PK").SetAsInteger(LeGenerator("G_EventoDistribuicaoDFe"));
  E.FieldByName("FK_DISTRIBUICAODFE").SetAsInteger(cdsDistribuicaoDFe.FieldByName("PK").AsInteger());
  E.FieldByName("FK_TIPOEVENTODISTRIBUICAODFE").SetAsInteger(TipoGuardado);
  E.Post();
}

std::string TOperacoesDFe::SalvaXMLNFeRecebida(const std::string& Chave, const std::string& Xml) {
  if (!ChaveNFeRecebidaValida(ChaveSomenteDigitos(Chave))) return {};
  return GravaArquivoDFe(MontaCaminhoXMLNFeRecebida(TextoDistribuicao(cdsEmpresa, "DiretorioArquivosXMLEntrada"), Chave),
                         Xml, "Falha na criação do Diretório para Arquivos de NF-e Recebidas.");
}
