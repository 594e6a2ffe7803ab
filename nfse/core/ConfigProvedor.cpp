#include "nfse/core/ConfigProvedor.h"

#include "fiscal/core/TabelaServicos.h"
#include "platform/base/Texto.h"

namespace NFSe {

namespace {

using enum TOperacaoNFSe;

template <class TClasse, class TCampo>
struct TCampoDoServico {
  TOperacaoNFSe Servico;
  TCampo TClasse::*Campo;
};

template <class TClasse, class TCampo, size_t N>
TCampo* CampoDoServico(TClasse& Objeto, const TCampoDoServico<TClasse, TCampo> (&Tabela)[N],
                       TOperacaoNFSe Servico) {
  for (const auto& Linha : Tabela)
    if (Linha.Servico == Servico) return &(Objeto.*Linha.Campo);
  return nullptr;
}

struct TEnderecoDoServico {
  TOperacaoNFSe Servico;
  const char* Sufixo;  // of the table's key, after "Pro" or "Hom"
  std::string TWebserviceInfo::*Campo;
};

// In the order they are read; the reception address comes first, as the
// default of all the others.
constexpr TEnderecoDoServico Enderecos[] = {
    {opRecepcionar, "Recepcionar", &TWebserviceInfo::Recepcionar},
    {opConsultarSituacao, "ConsultarSituacao", &TWebserviceInfo::ConsultarSituacao},
    {opConsultarLote, "ConsultarLote", &TWebserviceInfo::ConsultarLote},
    {opConsultarNFSeRps, "ConsultarNFSeRps", &TWebserviceInfo::ConsultarNFSeRps},
    {opConsultarNFSe, "ConsultarNFSe", &TWebserviceInfo::ConsultarNFSe},
    {opConsultarLinkNFSe, "ConsultarLinkNFSe", &TWebserviceInfo::ConsultarLinkNFSe},
    {opCancelarNFSe, "CancelarNFSe", &TWebserviceInfo::CancelarNFSe},
    {opGerarNFSe, "GerarNFSe", &TWebserviceInfo::GerarNFSe},
    {opRecepcionarSincrono, "RecepcionarSincrono", &TWebserviceInfo::RecepcionarSincrono},
    {opSubstituirNFSe, "SubstituirNFSe", &TWebserviceInfo::SubstituirNFSe},
    {opAbrirSessao, "AbrirSessao", &TWebserviceInfo::AbrirSessao},
    {opFecharSessao, "FecharSessao", &TWebserviceInfo::FecharSessao},
    {opGerarToken, "GerarToken", &TWebserviceInfo::GerarToken},
    {opEnviarEvento, "EnviarEvento", &TWebserviceInfo::EnviarEvento},
    {opConsultarEvento, "ConsultarEvento", &TWebserviceInfo::ConsultarEvento},
    {opConsultarDFe, "ConsultarDFe", &TWebserviceInfo::ConsultarDFe},
    {opConsultarParam, "ConsultarParam", &TWebserviceInfo::ConsultarParam},
    {opConsultarNFSePorChave, "ConsultarNFSePorChave", &TWebserviceInfo::ConsultarNFSePorChave},
    {opConsultarNFSePorFaixa, "ConsultarNFSePorFaixa", &TWebserviceInfo::ConsultarNFSePorFaixa},
    {opConsultarNFSeServicoPrestado, "ConsultarNFSeServicoPrestado",
     &TWebserviceInfo::ConsultarNFSeServicoPrestado},
    {opConsultarNFSeServicoTomado, "ConsultarNFSeServicoTomado",
     &TWebserviceInfo::ConsultarNFSeServicoTomado},
    {opTesteEnvio, "TesteEnvio", &TWebserviceInfo::TesteEnvio},
    {opConsultarSeqRps, "ConsultarSeqRps", &TWebserviceInfo::ConsultarSeqRps},
};

using TElemento = TCampoDoServico<TConfigMsgDados, TDocElement>;
constexpr TElemento Elementos[] = {
    {opRecepcionar, &TConfigMsgDados::LoteRps},
    {opTesteEnvio, &TConfigMsgDados::LoteRps},
    {opRecepcionarSincrono, &TConfigMsgDados::LoteRpsSincrono},
    {opConsultarSituacao, &TConfigMsgDados::ConsultarSituacao},
    {opConsultarLote, &TConfigMsgDados::ConsultarLote},
    {opConsultarNFSeRps, &TConfigMsgDados::ConsultarNFSeRps},
    {opConsultarNFSe, &TConfigMsgDados::ConsultarNFSe},
    {opConsultarNFSePorChave, &TConfigMsgDados::ConsultarNFSePorChave},
    {opConsultarNFSePorFaixa, &TConfigMsgDados::ConsultarNFSePorFaixa},
    {opConsultarNFSeServicoPrestado, &TConfigMsgDados::ConsultarNFSeServicoPrestado},
    {opConsultarNFSeServicoTomado, &TConfigMsgDados::ConsultarNFSeServicoTomado},
    {opConsultarLinkNFSe, &TConfigMsgDados::ConsultarLinkNFSe},
    {opCancelarNFSe, &TConfigMsgDados::CancelarNFSe},
    {opGerarNFSe, &TConfigMsgDados::GerarNFSe},
    {opSubstituirNFSe, &TConfigMsgDados::SubstituirNFSe},
    {opAbrirSessao, &TConfigMsgDados::AbrirSessao},
    {opFecharSessao, &TConfigMsgDados::FecharSessao},
    {opGerarToken, &TConfigMsgDados::GerarToken},
    {opEnviarEvento, &TConfigMsgDados::EnviarEvento},
    {opConsultarEvento, &TConfigMsgDados::ConsultarEvento},
    {opConsultarDFe, &TConfigMsgDados::ConsultarDFe},
    {opConsultarParam, &TConfigMsgDados::ConsultarParam},
    {opConsultarSeqRps, &TConfigMsgDados::ConsultarSeqRps},
};

using TAssinatura = TCampoDoServico<TConfigAssinar, bool>;
constexpr TAssinatura Assinados[] = {
    {opRecepcionar, &TConfigAssinar::LoteRps},
    {opRecepcionarSincrono, &TConfigAssinar::LoteRps},
    {opTesteEnvio, &TConfigAssinar::LoteRps},
    {opConsultarSituacao, &TConfigAssinar::ConsultarSituacao},
    {opConsultarLote, &TConfigAssinar::ConsultarLote},
    {opConsultarNFSeRps, &TConfigAssinar::ConsultarNFSeRps},
    {opConsultarNFSe, &TConfigAssinar::ConsultarNFSe},
    {opConsultarNFSePorChave, &TConfigAssinar::ConsultarNFSePorChave},
    {opConsultarNFSePorFaixa, &TConfigAssinar::ConsultarNFSePorFaixa},
    {opConsultarNFSeServicoPrestado, &TConfigAssinar::ConsultarNFSeServicoPrestado},
    {opConsultarNFSeServicoTomado, &TConfigAssinar::ConsultarNFSeServicoTomado},
    {opConsultarLinkNFSe, &TConfigAssinar::ConsultarLinkNFSe},
    {opCancelarNFSe, &TConfigAssinar::CancelarNFSe},
    {opGerarNFSe, &TConfigAssinar::LoteGerarNFSe},
    {opSubstituirNFSe, &TConfigAssinar::SubstituirNFSe},
    {opGerarToken, &TConfigAssinar::GerarToken},
    {opEnviarEvento, &TConfigAssinar::EnviarEvento},
    {opConsultarEvento, &TConfigAssinar::ConsultarEvento},
    {opConsultarDFe, &TConfigAssinar::ConsultarDFe},
    {opConsultarParam, &TConfigAssinar::ConsultarParam},
    {opConsultarSeqRps, &TConfigAssinar::ConsultarSeqRps},
};

using TSchema = TCampoDoServico<TConfigSchemas, std::string>;
constexpr TSchema Schemas[] = {
    {opRecepcionar, &TConfigSchemas::Recepcionar},
    {opConsultarSituacao, &TConfigSchemas::ConsultarSituacao},
    {opConsultarLote, &TConfigSchemas::ConsultarLote},
    {opConsultarNFSeRps, &TConfigSchemas::ConsultarNFSeRps},
    {opConsultarNFSe, &TConfigSchemas::ConsultarNFSe},
    {opConsultarNFSePorChave, &TConfigSchemas::ConsultarNFSePorChave},
    {opConsultarNFSePorFaixa, &TConfigSchemas::ConsultarNFSePorFaixa},
    {opConsultarNFSeServicoPrestado, &TConfigSchemas::ConsultarNFSeServicoPrestado},
    {opConsultarNFSeServicoTomado, &TConfigSchemas::ConsultarNFSeServicoTomado},
    {opCancelarNFSe, &TConfigSchemas::CancelarNFSe},
    {opGerarNFSe, &TConfigSchemas::GerarNFSe},
    {opRecepcionarSincrono, &TConfigSchemas::RecepcionarSincrono},
    {opSubstituirNFSe, &TConfigSchemas::SubstituirNFSe},
    {opAbrirSessao, &TConfigSchemas::AbrirSessao},
    {opFecharSessao, &TConfigSchemas::FecharSessao},
    {opTesteEnvio, &TConfigSchemas::Teste},
    {opGerarToken, &TConfigSchemas::GerarToken},
    {opEnviarEvento, &TConfigSchemas::EnviarEvento},
    {opConsultarEvento, &TConfigSchemas::ConsultarEvento},
    {opConsultarDFe, &TConfigSchemas::ConsultarDFe},
    {opConsultarParam, &TConfigSchemas::ConsultarParam},
    {opConsultarSeqRps, &TConfigSchemas::ConsultarSeqRps},
    {opConsultarLinkNFSe, &TConfigSchemas::ConsultarLinkNFSe},
};

void CarregaUrls(TWebserviceInfo& Info, const char* Prefixo, const TTabelaServicos& Tabela,
                 const std::string& Secao) {
  const std::string P = Prefixo;
  const std::string Recepcionar = Tabela.LeTexto(Secao, P + "Recepcionar");
  for (const TEnderecoDoServico& E : Enderecos) {
    const std::string Valor = Tabela.LeTexto(Secao, P + E.Sufixo);
    Info.*E.Campo = Valor.empty() && E.Servico != opRecepcionar ? Recepcionar : Valor;
  }
}

std::string NomeDaLinha(std::string_view Linha) {
  return std::string(Linha.substr(0, Linha.find('=')));
}

}  // namespace

void TVEZuNFSeXConfigParams::AtribuiParams(const std::string& Texto) {
  if (Texto == FTexto) return;
  FTexto = Utf8::Apara(Texto);
  if (FTexto.empty()) return;
  std::string Linhas = FTexto;
  for (char& C : Linhas)
    if (C == ':') C = '=';
  for (size_t Inicio = 0;;) {
    const size_t Fim = Linhas.find('|', Inicio);
    FLinhas.push_back(Linhas.substr(Inicio, Fim - Inicio));
    if (Fim == std::string::npos) break;
    Inicio = Fim + 1;
  }
}

const std::string* TVEZuNFSeXConfigParams::Linha(std::string_view Nome) const {
  for (const std::string& L : FLinhas)
    if (L.find('=') != std::string::npos && Utf8::IguaisSemCaixa(NomeDaLinha(L), Nome)) return &L;
  return nullptr;
}

std::string TVEZuNFSeXConfigParams::LeValor(std::string_view Nome) const {
  const std::string* L = Linha(Nome);
  return L ? L->substr(L->find('=') + 1) : std::string();
}

bool TVEZuNFSeXConfigParams::ExisteParametro(std::string_view Nome) const {
  return Linha(Utf8::Apara(Nome)) != nullptr;
}

bool TVEZuNFSeXConfigParams::ParametroContem(std::string_view Nome, std::string_view Texto) const {
  if (Texto.empty() || !Linha(Nome)) return false;
  return Utf8::Minusculas(LeValor(Nome)).find(Utf8::Minusculas(Texto)) != std::string::npos;
}

void TConfigGeral::CarregaParams(const TTabelaServicos& Tabela, const std::string& Secao) {
  Params.AtribuiParams(Tabela.LeTexto(Secao, "Params"));
}

std::string* TWebserviceInfo::Endereco(TOperacaoNFSe Servico) {
  for (const TEnderecoDoServico& E : Enderecos)
    if (E.Servico == Servico) return &(this->*E.Campo);
  return nullptr;
}

const std::string* TWebserviceInfo::Endereco(TOperacaoNFSe Servico) const {
  return const_cast<TWebserviceInfo*>(this)->Endereco(Servico);
}

bool TWebserviceInfo::TemEndereco() const {
  for (const TEnderecoDoServico& E : Enderecos) {
    const std::string& Valor = this->*E.Campo;
    if (!Valor.empty() && Valor != "*") return true;
  }
  return false;
}

void TConfigWebServices::CarregaUrlsProducao(const TTabelaServicos& Tabela,
                                             const std::string& Secao) {
  CarregaUrls(Producao, "Pro", Tabela, Secao);
}

void TConfigWebServices::CarregaUrlsHomologacao(const TTabelaServicos& Tabela,
                                                const std::string& Secao) {
  CarregaUrls(Homologacao, "Hom", Tabela, Secao);
}

void TConfigWebServices::CarregaLinkUrlProducao(const TTabelaServicos& Tabela,
                                                const std::string& Secao) {
  Producao.LinkURL = Tabela.LeTexto(Secao, "ProLinkURL");
}

void TConfigWebServices::CarregaLinkUrlHomologacao(const TTabelaServicos& Tabela,
                                                   const std::string& Secao) {
  Homologacao.LinkURL = Tabela.LeTexto(Secao, "HomLinkURL");
}

void TConfigWebServices::CarregaNameSpaceProducao(const TTabelaServicos& Tabela,
                                                  const std::string& Secao) {
  Producao.NameSpace = Tabela.LeTexto(Secao, "ProNameSpace");
}

void TConfigWebServices::CarregaNameSpaceHomologacao(const TTabelaServicos& Tabela,
                                                     const std::string& Secao) {
  Homologacao.NameSpace = Tabela.LeTexto(Secao, "HomNameSpace");
}

void TConfigWebServices::CarregaXMLNameSpaceProducao(const TTabelaServicos& Tabela,
                                                     const std::string& Secao) {
  Producao.XMLNameSpace = Tabela.LeTexto(Secao, "ProXMLNameSpace");
}

void TConfigWebServices::CarregaXMLNameSpaceHomologacao(const TTabelaServicos& Tabela,
                                                        const std::string& Secao) {
  Homologacao.XMLNameSpace = Tabela.LeTexto(Secao, "HomXMLNameSpace");
}

void TConfigWebServices::CarregaSoapActionProducao(const TTabelaServicos& Tabela,
                                                   const std::string& Secao) {
  Producao.SoapAction = Tabela.LeTexto(Secao, "ProSoapAction");
}

void TConfigWebServices::CarregaSoapActionHomologacao(const TTabelaServicos& Tabela,
                                                      const std::string& Secao) {
  Homologacao.SoapAction = Tabela.LeTexto(Secao, "HomSoapAction");
}

TDocElement* TConfigMsgDados::Elemento(TOperacaoNFSe Servico) {
  return CampoDoServico(*this, Elementos, Servico);
}

const TDocElement* TConfigMsgDados::Elemento(TOperacaoNFSe Servico) const {
  return const_cast<TConfigMsgDados*>(this)->Elemento(Servico);
}

bool* TConfigAssinar::Assina(TOperacaoNFSe Servico) {
  return CampoDoServico(*this, Assinados, Servico);
}

const bool* TConfigAssinar::Assina(TOperacaoNFSe Servico) const {
  return const_cast<TConfigAssinar*>(this)->Assina(Servico);
}

std::string* TConfigSchemas::Schema(TOperacaoNFSe Servico) {
  return CampoDoServico(*this, Schemas, Servico);
}

const std::string* TConfigSchemas::Schema(TOperacaoNFSe Servico) const {
  return const_cast<TConfigSchemas*>(this)->Schema(Servico);
}

}  // namespace NFSe
