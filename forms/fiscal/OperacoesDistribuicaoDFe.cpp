#include "forms/fiscal/OperacoesDFe.h"

#include <filesystem>
#include <stdexcept>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibServidor.h"
#include "fiscal/nfe/EventoNFe.h"
#include "fiscal/nfe/NFeWebServices.h"
#include "forms/fiscal/ConfiguracaoNFe.h"
#include "platform/data/Field.h"
#include "platform/data/Valor.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "platform/interacao/Interacao.h"
#include "platform/interacao/LibMensagem.h"
#include "regras/fiscal/ChaveDFe.h"
#include "regras/fiscal/ConversoesDFe.h"
#include "regras/fiscal/DistribuicaoDFe.h"
#include "regras/fiscal/EventosNFe.h"
#include "regras/fiscal/EmissaoNFe.h"
#include "regras/fiscal/TransmissaoNFe.h"

namespace {

constexpr int MensagemErroDistribuicao = 1;
constexpr int EventoDocumentoCompleto = 2;
constexpr int SegundosAntesDoDocumentoConfirmado = 10;
constexpr int OrgaoAmbienteNacional = 91;
constexpr size_t MinimoJustificativaManifestacao = 15;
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

std::string TOperacoesDFe::SalvaXMLEventoDFe(const std::string& ChaveEvento, const std::string& Xml) {
  if (!ChaveEventoDFeValida(ChaveEvento)) return {};
  return GravaArquivoDFe(
      MontaCaminhoXMLEventoDFe(TextoDistribuicao(cdsEmpresa, "DiretorioArquivosXMLEntrada"), ChaveEvento), Xml,
      "Falha na criação do Diretório para Arquivos dos Eventos DF-e.");
}

std::optional<std::string> TOperacoesDFe::PedeJustificativaManifestacao(int Tipo) {
  std::string Justificativa;
  if (Tipo != ManifestacaoOperacaoNaoRealizada) return Justificativa;
  for (;;) {
    const std::optional<std::string> Resposta = PerguntaTexto("Operação não realizada", "Justificativa", Justificativa);
    if (!Resposta) return std::nullopt;
    Justificativa = *Resposta;
    if (Justificativa.size() >= MinimoJustificativaManifestacao) return Justificativa;
    Mensagem("A Justificativa ter no mínimo 15 caracteres.", MensagemErroDistribuicao);
  }
}

const TRetInfEvento* TOperacoesDFe::EnviaManifestacao(const std::string& Chave, int Tipo,
                                                      const std::string& Justificativa) {
  TEventoNFe& Lote = NFe.LoteEventos();
  Lote.Evento.Limpa();
  TInfEvento& Evento = Lote.Evento.CriaItemNFe().infEvento;
  Evento.chNFe = Chave;
  Evento.CNPJ = SomenteDigitosDocumento(TextoDistribuicao(cdsEmpresa, "CNPJ"));
  Evento.cOrgao = OrgaoAmbienteNacional;
  Evento.dhEvento = Relogio();
  Evento.tpEvento = static_cast<TdfTpEvento>(Tipo);
  Evento.detEvento.xJust = Justificativa;
  NFe.EnviaEventoNFe(NFe.Servicos().EnvEvento.IdLote);
  const TRetEventoNFe& Retorno = *NFe.Servicos().EnvEvento.EventoRetorno;
  return Retorno.retEvento.Quantidade() == 0 ? nullptr : &Retorno.retEvento.PegaItemNFe(0).RetInfEvento;
}

void TOperacoesDFe::GuardaXMLEventoManifestacao(const TInfEventoCollectionItem& Evento) {
  const std::string ChaveEvento = SomenteDigitosDocumento(Evento.infEvento.Id, "ID");
  const std::string& Xml = Evento.RetInfEvento.XML;
  // An event already registered (573) comes back without its document.
  if (!Xml.empty() && SalvaXMLEventoDFe(ChaveEvento, Xml).empty())
    mmDFe->SetText(mmDFe->Text() + "XML do evento " + ChaveEvento + " não gravado.\r");
}

void TOperacoesDFe::RegistraManifestacao(const TInfEventoCollectionItem& Evento, int TipoGuardado) {
  const TRetInfEvento& R = Evento.RetInfEvento;
  const std::string ChaveEvento = SomenteDigitosDocumento(Evento.infEvento.Id, "ID");
  TKvClientDataSet& E = cdsEventodistribuicaoDFe;
  E.Append();
  E.FieldByName("PK").SetAsInteger(LeGenerator("G_EventoDistribuicaoDFe"));
  E.FieldByName("FK_DISTRIBUICAODFE").SetAsInteger(cdsDistribuicaoDFe.FieldByName("PK").AsInteger());
  E.FieldByName("FK_TIPOEVENTODISTRIBUICAODFE").SetAsInteger(TipoGuardado);
  E.FieldByName("PROTOCOLO").SetAsString(R.nProt);
  E.FieldByName("CHAVEEVENTO").SetAsString(ChaveEvento);
  E.FieldByName("DATA").SetAsDateTime(DiaDaDataHora(R.dhRegEvento));
  E.FieldByName("HORA").SetAsDateTime(HoraDaDataHora(R.dhRegEvento));
  E.Post();
  GuardaXMLEventoManifestacao(Evento);
  if (!cdsDistribuicaoDFe.GravaComTransacao()) throw std::runtime_error(MsgErroGravacaoDistribuicao);
}

bool TOperacoesDFe::EnviaManifestacaoRegistrada(const std::string& Chave, const TTipoManifestacaoDFe& Manifestacao,
                                               const std::string& Justificativa, bool& Registrada) {
  const TRetInfEvento* Resposta = EnviaManifestacao(Chave, Manifestacao.Tipo, Justificativa);
  mmDFe->SetText("");
  const TRetEventoNFe& Retorno = *NFe.Servicos().EnvEvento.EventoRetorno;
  const int Status = Resposta ? Resposta->cStat : 0;
  Registrada = ManifestacaoRegistrada(Retorno.cStat, Status);
  const bool Resultado = Registrada && Status != EventoJaRegistrado;
  if (!Resultado) EscreveLogManifestacao(Manifestacao, Resposta);
  return Resultado;
}

void TOperacoesDFe::EscreveLogManifestacao(const TTipoManifestacaoDFe& Manifestacao, const TRetInfEvento* Resposta) {
  const TRetEventoNFe& Retorno = *NFe.Servicos().EnvEvento.EventoRetorno;
  const TRetInfEvento Vazia;
  mmDFe->SetText(mmDFe->Text() +
                 MontaLogEventoNFe(Manifestacao.Nome, RespostaEventoNFe(Retorno, Resposta ? Resposta : &Vazia)));
}

bool TOperacoesDFe::ManifestaDocumentoDistribuido(int PkDocumento, int Tipo, std::string& CaminhoXML) {
  const TTipoManifestacaoDFe& Manifestacao = ManifestacaoDFe(Tipo);
  const std::optional<std::string> Justificativa = PedeJustificativaManifestacao(Tipo);
  if (!Justificativa) return false;
  ConfiguraNFeDistribuicao();
  AbreDistribuicaoDFe(0, PkDocumento);
  if (cdsDistribuicaoDFe.IsEmpty()) {
    Mensagem("Documento não localizado.", MensagemErroDistribuicao);
    return false;
  }
  const std::string Chave = ChaveSomenteDigitos(TextoDistribuicao(cdsDistribuicaoDFe, "CHAVE"));
  bool Registrada = false;
  const bool Resultado = EnviaManifestacaoRegistrada(Chave, Manifestacao, *Justificativa, Registrada);
  if (Registrada) RegistraManifestacao(NFe.LoteEventos().Evento.PegaItemNFe(0), Manifestacao.TipoGuardado);
  if (Registrada && Tipo == ManifestacaoConfirmacao) {
    Pausa(SegundosAntesDoDocumentoConfirmado);
    CaminhoXML = BuscaDocumentoPorChave(Chave);
  }
  return Resultado;
}

bool TOperacoesDFe::ManifestaDocumentoPorChave(const std::string& ChaveDigitada, int Tipo) {
  const TTipoManifestacaoDFe& Manifestacao = ManifestacaoDFe(Tipo);
  const std::optional<std::string> Justificativa = PedeJustificativaManifestacao(Tipo);
  if (!Justificativa) return false;
  ConfiguraNFeDistribuicao();
  const std::string Chave = ChaveSomenteDigitos(ChaveDigitada);
  bool Registrada = false;
  const bool Resultado = EnviaManifestacaoRegistrada(Chave, Manifestacao, *Justificativa, Registrada);
  if (!Registrada) return Resultado;
  BuscaDocumentoPorChave(Chave);
  const TInfEventoCollectionItem& Evento = NFe.LoteEventos().Evento.PegaItemNFe(0);
  if (cdsDistribuicaoDFe.Locate("CHAVE", {TValor::Texto(FormataChaveDFe(Chave, "."))}, 0)) {
    RegistraManifestacao(Evento, Manifestacao.TipoGuardado);
  } else {
    // Never attached to another document: only its file is kept, and the
    // answer logged (already done when the result is false).
    GuardaXMLEventoManifestacao(Evento);
    if (Resultado) EscreveLogManifestacao(Manifestacao, &Evento.RetInfEvento);
  }
  if (Tipo == ManifestacaoConfirmacao) {
    Pausa(SegundosAntesDoDocumentoConfirmado);
    BuscaDocumentoPorChave(Chave);
  }
  return Resultado;
}

std::string TOperacoesDFe::BaixaDocumentoPorNSU(int PkDocumento) {
  ConfiguraNFeDistribuicao();
  AbreDistribuicaoDFe(0, PkDocumento);
  if (cdsDistribuicaoDFe.IsEmpty()) {
    Mensagem("Documento não localizado.", MensagemErroDistribuicao);
    return {};
  }
  NFe.ConsultaDistribuicaoNsu(cdsEmpresa.FieldByName("CodigoIbgeEstado").AsInteger(),
                              SomenteDigitosDocumento(TextoDistribuicao(cdsEmpresa, "CNPJ")),
                              std::to_string(cdsDistribuicaoDFe.FieldByName("NSU").AsInteger()));
  std::string Caminho;
  TdocZipCollection& Documentos = NFe.Servicos().DistribuicaoDFe.RetDistDFeInt->docZip;
  for (size_t I = 0; I < Documentos.Quantidade(); ++I) {
    const TdocZipCollectionItem& Documento = Documentos.LeItem(I);
    if (!DocumentoCompletoDFe(Documento.XmlDocumento)) continue;
    const std::string Salvo = SalvaXMLNFeRecebida(Documento.resDFe.chDFe, Documento.XmlDocumento);
    if (Salvo.empty()) mmDFe->SetText(mmDFe->Text() + "XML do NSU " + Documento.NSU + " não gravado.\r");
    else Caminho = Salvo;
  }
  return Caminho;
}
