#include "fiscal/gnre/VEZuGNRE.h"

#include <filesystem>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/core/Validador.h"
#include "fiscal/gnre/GNREGuiaClass.h"
#include "fiscal/gnre/GNREWebServices.h"

namespace fs = std::filesystem;

namespace {

// A lot carries at most this many guides.
constexpr size_t MaximoGuiasLote = 50;

TVEZuGNRE& ComoGNRE(TVEZuDFe& Dono, const char* Mensagem) {
  auto* GNRE = dynamic_cast<TVEZuGNRE*>(&Dono);
  if (!GNRE) throw EVEZuGNREException(Mensagem);
  return *GNRE;
}

std::string ComDelimitador(std::string Pasta) {
  if (!Pasta.empty() && !Pasta.ends_with('/')) Pasta += '/';
  return Pasta;
}

}  // namespace

Guia::Guia(TVEZuGNRE& Componente) : FComponente(Componente) {}

std::string Guia::GeraXml() {
  const std::string IdAnterior = GNRE.c42_identificadorGuia;
  TConfiguracoesGNRE& C = FComponente.Configuracoes();
  TGeradorOpcoes& Opcoes = GNREW.Gerador.Opcoes;
  Opcoes.FormatoAlerta = C.Geral().FormatoAlerta();
  Opcoes.RetirarAcentos = C.Geral().RetirarAcentos;
  Opcoes.RetirarEspacos = C.Geral().RetirarEspacos;
  Opcoes.IdentarXML = C.Geral().IdentarXML;
  GNREW.Versao = C.Geral().VersaoDF();
  ObtemConfFusoHorario().Copia(C.WebServices().TimeZoneConf);
  GNREW.GeraXml();
  AtribuiXmlOriginal(GNREW.Gerador.ArquivoFormatoXML);
  if (!NomeArquivo.empty() && GNRE.c42_identificadorGuia != IdAnterior)
    NomeArquivo = CalculaNomeArquivoCompleto("", fs::path(NomeArquivo).parent_path().string());
  Alertas.clear();
  for (const std::string& Alerta : GNREW.Gerador.ListaDeAlertas)
    Alertas += (Alertas.empty() ? "" : "\r\n") + Alerta;
  if (C.Arquivos().Salvar)
    FComponente.SalvaArquivoXml(NomeArquivo.empty() ? CalculaNomeArquivoCompleto() : NomeArquivo,
                                XmlOriginal);
  return XmlOriginal;
}

void Guia::Assina() {
  const std::string Documento = SomenteDigitos(GNRE.c03_idContribuinteEmitente);
  const std::string Erro = ObtemErroCnpj(Documento);
  if (!Erro.empty()) throw EVEZuDFeException("Erro CNPJ Documento: " + Erro);
  const std::string Certificado = SomenteDigitos(FComponente.SSL().CertCNPJ());
  if (Documento.substr(0, 8) != Certificado.substr(0, 8))
    throw EVEZuDFeException("O CNPJ do Documento é diferente do CNPJ do Certificado Digital");
  GeraXml();
  std::string Xml = XmlOriginal;
  if (!Xml.starts_with("<?xml")) Xml = std::string(DeclaracaoXmlUtf8) + Xml;
  XmlAssinado = XmlOriginal = Xml;
  const TArquivosConfGNRE& Arquivos = FComponente.Configuracoes().Arquivos();
  if (Arquivos.Salvar && !Arquivos.SalvarApenasGNREProcessadas)
    FComponente.SalvaArquivoXml(NomeArquivo.empty() ? CalculaNomeArquivoCompleto() : NomeArquivo,
                                XmlAssinado);
}

const std::string& Guia::LeXmlAssinado() {
  if (XmlAssinado.empty()) Assina();
  return XmlAssinado;
}

void Guia::AtribuiXmlOriginal(const std::string& Xml) {
  XmlOriginal = Xml;
  XmlAssinado = VerificaXmlAssinado(Xml) ? Xml : std::string();
}

std::string Guia::LeNumeroId() const { return SomenteDigitos(GNRE.c42_identificadorGuia); }

std::string Guia::CalculaNomeArquivo() const {
  const std::string Numero = LeNumeroId();
  if (Numero.empty()) throw EVEZuGNREException("ID Inválido. Impossível Salvar XML");
  return Numero + "-gnre.xml";
}

std::string Guia::CalculaPastaArquivo() const {
  TArquivosConfGNRE& Arquivos = FComponente.Configuracoes().Arquivos();
  const TDateTime Data = Arquivos.EmissaoPathGNRE ? GNRE.c14_dataVencimento : Now();
  return ComDelimitador(Arquivos.MontaPathGNRE(Data, GNRE.c03_idContribuinteEmitente,
                                               GNRE.c17_inscricaoEstadualEmitente));
}

std::string Guia::CalculaNomeArquivoCompleto(std::string Nome, std::string Pasta) const {
  if (Nome.empty()) Nome = CalculaNomeArquivo();
  Pasta = Pasta.empty() ? CalculaPastaArquivo() : ComDelimitador(Pasta);
  return Pasta + Nome;
}

void Guia::Imprime() {
  if (!FComponente.GNREGuia()) throw EVEZuGNREException("Componente FGNREGuia não associado.");
  FComponente.GNREGuia()->Imprimir();
}

TGuias::TGuias(TVEZuDFe& Dono) : FDono(ComoGNRE(Dono, "AOwner deve ser do tipo TVEZuGNRE")) {}

Guia& TGuias::AdicionaGuia() { return *FItens.emplace_back(std::make_unique<Guia>(FDono)); }

void TGuias::GeraGNRE() {
  for (const std::unique_ptr<Guia>& Item : FItens) Item->GeraXml();
}

TVEZuGNRE::TVEZuGNRE() {
  FGuias = std::make_unique<TGuias>(*this);
  FWebServices = std::make_unique<TWebServicesGNRE>(*this);
  FGuiasRetorno = std::make_unique<TGuiasRetorno>(*this);
}

TVEZuGNRE::~TVEZuGNRE() {
  if (FGNREGuia) FGNREGuia->TrataNotificacao(this);
}

std::unique_ptr<TConfiguracoes> TVEZuGNRE::CriaConfiguracoes() {
  return std::make_unique<TConfiguracoesGNRE>(this);
}

void TVEZuGNRE::SinalizaEmail(bool Enviando) { AtribuiStatus(Enviando ? stGNREEmail : stGNREIdle); }

void TVEZuGNRE::AtribuiStatus(TStatusGNRE Valor) {
  if (Valor == FStatus) return;
  FStatus = Valor;
  if (OnStatusChange) OnStatusChange();
}

void TVEZuGNRE::AtribuiGNREGuia(TVEZuGNREGuiaClass* Valor) {
  if (Valor == FGNREGuia) return;
  TVEZuGNREGuiaClass* Antigo = FGNREGuia;
  FGNREGuia = Valor;
  if (Antigo && Antigo->VEZuGNRE() == this) Antigo->AtribuiVEZuGNRE(nullptr);
  if (Valor && Valor->VEZuGNRE() != this) Valor->AtribuiVEZuGNRE(this);
}

void TVEZuGNRE::TrataNotificacao(const TVEZuGNREGuiaClass* Removido) {
  if (Removido && Removido == FGNREGuia) FGNREGuia = nullptr;
}

std::string TVEZuGNRE::ObtemNamespaceUri() const { return std::string(NamespaceGNRE); }

std::string TVEZuGNRE::ObtemSchemaDoServico(const std::string& Servico) const {
  bool Ok = false;
  const LayoutGNRE Layout = ConverteServicoEmLayout(Ok, Servico);
  return Ok ? ConverteSchemaEmTexto(ConverteLayoutEmSchema(Layout)) : std::string();
}

std::string TVEZuGNRE::LeServicoDaConfiguracao(LayoutGNRE Layout, double& Versao) {
  TConfiguracoesGNRE& C = Configuracoes();
  Versao = ConverteVersaoEmNumero(C.Geral().VersaoDF());
  std::string URL;
  // The national portal serves every state.
  LeServicoDosParametros(ObtemNomeModeloDFe(), "PE", C.WebServices().Ambiente == taHomologacao,
                         ConverteLayoutEmServico(Layout), Versao, URL);
  return URL;
}

double TVEZuGNRE::LeVersaoServico(LayoutGNRE Layout) {
  double Versao = 0;
  LeServicoDaConfiguracao(Layout, Versao);
  return Versao;
}

bool TVEZuGNRE::EnviaLote(bool Imprimir) {
  FGuias->GeraGNRE();
  if (FGuias->Quantidade() == 0) {
    TrataErro("ERRO: Nenhuma GNRE adicionada ao Lote");
    return false;
  }
  if (FGuias->Quantidade() > MaximoGuiasLote) {
    TrataErro(
        "ERRO: Conjunto de GNRE transmitidas (máximo de 50 GNRE) excedido. Quantidade atual: " +
        std::to_string(FGuias->Quantidade()));
    return false;
  }
  const bool Resultado = FWebServices->Envia();
  if (Resultado && Imprimir && FGNREGuia) {
    CarregaGuiasGeradas();
    FGNREGuia->Imprimir();
  }
  return Resultado;
}

void TVEZuGNRE::CarregaGuiasGeradas() {
  const TTResultLote_GNRE& Resultado = *FWebServices->RetRecepcao.ResultLote;
  FGuiasRetorno->Limpa();
  for (size_t I = 0; I < Resultado.Guias.Quantidade(); ++I) {
    const TGuiaCollectionItem& Gerada = Resultado.Guias.LeItem(I);
    if (Gerada.SituacaoGuia != "0") continue;
    if (Gerada.OrigemXml) {
      FGuiasRetorno->LeXml(Gerada.XmlGuia);
      continue;
    }
    FGuiasRetorno->LeTexto({Gerada.LinhaTexto});
    FGuiasRetorno->PegaItem(FGuiasRetorno->Quantidade() - 1).GNRE().InfoCabec = Resultado.InfoCabec;
  }
}
