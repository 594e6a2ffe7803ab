#include "nfse/providers/SigISSWeb/SigISSWeb.h"

#include <exception>
#include <optional>
#include <variant>

#include <nlohmann/json.hpp>

#include "fiscal/core/DFeUtil.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/tables/TextoXml.h"
#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"
#include "platform/net/ClienteHttp.h"

namespace NFSe {

namespace {

const char* const DeclaracaoIso = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";

struct TTributacaoSigISSWeb {
  const char* Codigo;
  const char* Descricao;
};

// By the ordinal of TTributacao.
constexpr TTributacaoSigISSWeb Tributacoes[] = {
    {"1", "1 - Isenta de ISS"},
    {"5", "5 - Não Incidência no Município"},
    {"2", "2 - Imune"},
    {"3", "3 - Exigibilidade Susp.Dec.J/Proc.A"},
    {"8", "8 - Não Tributável"},
    {"4", "4 - Tributável"},
    {"7", "7 - Tributável Fixo"},
    {"6", "6 - Tributável S.N."},
    {"9", "9 - Micro Empreendedor Individual(MEI)"},
};

bool TemMarcacao(const std::string& T) {
  return T.find('<') != std::string::npos && T.find('>') != std::string::npos;
}

bool EmBranco(const std::string& T) { return T.find_first_not_of(" \t\r\n") == std::string::npos; }

std::string Texto(TElementoXml Raiz, const char* Nome) {
  const TElementoXml No = Raiz.Filho(Nome);
  return No ? Utf8::Apara(No.Texto()) : std::string();
}

double Decimal(TElementoXml Raiz, const char* Nome) {
  const TValorCampoXml V = LeConteudoTipado(Nome, Texto(Raiz, Nome), tcxDecimal2);
  const double* D = std::get_if<double>(&V);
  return D ? *D : 0;
}

TDateTime Data(TElementoXml Raiz, const char* Nome, TipoCampoXml Tipo) {
  const std::string T = Texto(Raiz, Nome);
  if (T.empty()) return 0;
  try {
    const TValorCampoXml V = LeConteudoTipado(Nome, T, Tipo);
    const auto* D = std::get_if<TDataHoraCampoXml>(&V);
    return D ? D->Valor : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

bool TemCaractereDeControle(const std::string& T) {
  for (unsigned char C : T)
    if (C < 32 || C == 127) return true;
  return false;
}

TPerfilProvedor MontaPerfil() {
  TPerfilProvedor P;
  TPerfilGeral& G = P.Geral;
  G.ModoEnvio = TModoEnvioNFSe::envGerarNFSe;
  G.NumMaxRpsGerar = 1;
  G.UseCertificateHTTP = false;
  G.ConsultaLote = false;
  G.ConsultaNFSe = false;
  TVEZuNFSeXAutenticacao A;
  A.RequerCertificado = false;
  A.RequerLogin = true;
  G.Autenticacao = A;
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarUnitario = S.GerarToken = S.CancelarNfse = true;
  G.ServicosDisponibilizados = S;
  P.Schemas.Validar = false;
  TTabelaCodigos Codigos;
  for (size_t I = 0; I < std::size(Tributacoes); ++I)
    Codigos.emplace_back(static_cast<int>(I), Tributacoes[I].Codigo);
  P.Conversoes = {{TTabelaConversao::tcTributacao, Codigos}};
  return P;
}

}  // namespace

const TPerfilProvedor PerfilSigISSWeb = MontaPerfil();

void RegistraSigISSWeb(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proSigISSWeb,
                    FabricaDe<TVEZuNFSeProviderSigISSWeb>(&PerfilSigISSWeb));
}

// Writer.

bool TNFSeW_SigISSWeb::GeraXml() {
  TVEZuXmlWriterOptions& Opcoes = PegaOpcoes();
  Opcoes.DecimalChar = ',';
  if (Provider) Opcoes.QuebraLinha = Provider->PegaConfigGeral().QuebradeLinha;
  ListaDeAlertas.clear();
  Documento = TArvoreXml();
  TElementoXml Raiz = CriaNo("notafiscal");
  Documento.DefineRaiz(Raiz);

  const TNFSe& N = NFSe;
  const TValores& V = N.Servico.Valores;
  const TIdentificacao& Tomador = N.Tomador.IdentificacaoTomador;
  const auto No = [&](TipoCampoXml Tipo, const char* Id, const char* Tag, int Min, int Max,
                      int Ocorrencias, const TValorCampoXml& Valor) {
    if (TElementoXml E = AdicionaNo(Tipo, Id, Tag, Min, Max, Ocorrencias, Valor)) Raiz.Adiciona(E);
  };
  const auto Texto = [&](const char* Id, const char* Tag, int Min, int Max,
                         const std::string& Valor, int Ocorrencias = 1) {
    No(tcxTexto, Id, Tag, Min, Max, Ocorrencias, Valor);
  };
  const auto Valor = [&](const char* Id, const char* Tag, double Numero) {
    No(tcxDecimal2, Id, Tag, 1, 15, 1, Numero);
  };

  Texto("#1", "cnpj_cpf_prestador", 11, 14, N.Prestador.IdentificacaoPrestador.CpfCnpj);
  const bool Exterior = Utf8::Apara(Tomador.CpfCnpj).empty();
  Texto("#2", "exterior_dest", 1, 1, Exterior ? "1" : "0");
  if (!Exterior) {
    Texto("#3", "cnpj_cpf_destinatario", 11, 14, Tomador.CpfCnpj);
    Texto("#4", "pessoa_destinatario", 1, 1,
          Utf8::Tamanho(Utf8::Apara(Tomador.CpfCnpj)) < 14 ? "F" : "J");
    Texto("#5", "ie_destinatario", 1, 16, Tomador.InscricaoEstadual);
    Texto("#6", "im_destinatario", 1, 16, Tomador.InscricaoMunicipal);
  }
  const TEndereco& E = N.Tomador.Endereco;
  Texto("#7", "razao_social_destinatario", 1, 60, N.Tomador.RazaoSocial);
  Texto("#8", "endereco_destinatario", 1, 60, E.Endereco);
  Texto("#9", "numero_ende_destinatario", 1, 10, E.Numero);
  Texto("#10", "complemento_ende_destinatario", 1, 60, E.Complemento);
  Texto("#11", "bairro_destinatario", 1, 60, E.Bairro);
  Texto("#12", "cep_destinatario", 1, 8, E.CEP);
  Texto("#13", "cidade_destinatario", 1, 60, E.xMunicipio);
  Texto("#14", "uf_destinatario", 2, 2, E.UF);
  Texto("#15", "pais_destinatario", 1, 60, E.xPais);
  Texto("#16", "fone_destinatario", 1, 10, N.Tomador.Contato.Telefone, 0);
  Texto("#17", "email_destinatario", 1, 100, N.Tomador.Contato.Email);
  Valor("#18", "valor_nf", V.ValorServicos);
  Valor("#19", "deducao", V.ValorDeducoes);
  Valor("#20", "valor_servico", V.ValorLiquidoNfse);
  No(tcxDataBR, "#21", "data_emissao", 10, 10, 1, TDataHoraCampoXml{N.DataEmissao});
  Texto("#22", "forma_de_pagamento", 1, 2, "");
  Texto("#23", "descricao", 1, 100, N.Servico.Discriminacao);
  Texto("#24", "id_codigo_servico", 1, 5, N.Servico.ItemListaServico);
  Texto("#25", "cancelada", 1, 1, "N");
  Texto("#26", "iss_retido", 1, 1, V.IssRetido == TnfseSituacaoTributaria::stRetencao ? "S" : "N");
  Valor("#27", "aliq_iss", V.Aliquota);
  Valor("#28", "valor_iss", V.ValorIss);
  Valor("#29", "bc_pis", V.BaseCalculo);
  Valor("#30", "aliq_pis", V.AliquotaPis);
  Valor("#31", "valor_pis", V.ValorPis);
  Valor("#32", "bc_cofins", V.BaseCalculo);
  Valor("#33", "aliq_cofins", V.AliquotaCofins);
  Valor("#34", "valor_cofins", V.ValorCofins);
  Valor("#35", "bc_csll", V.BaseCalculo);
  Valor("#36", "aliq_csll", V.AliquotaCsll);
  Valor("#37", "valor_csll", V.ValorCsll);
  Valor("#38", "bc_irrf", V.BaseCalculo);
  Valor("#39", "aliq_irrf", V.AliquotaIr);
  Valor("#40", "valor_irrf", V.ValorIr);
  Valor("#41", "bc_inss", V.BaseCalculo);
  Valor("#42", "aliq_inss", V.AliquotaInss);
  Valor("#43", "valor_inss", V.ValorInss);
  Texto("#44", "sistema_gerador", 1, 60, N.verAplic);
  Texto("#45", "serie_rps", 1, 10, N.IdentificacaoRps.Serie);
  Texto("#46", "rps", 1, 10, N.IdentificacaoRps.Numero);
  return true;
}

// Reader.

bool TNFSeR_SigISSWeb::LeXml() {
  if (Provider) QuebradeLinha = Provider->PegaConfigGeral().QuebradeLinha;
  if (EmBranco(Arquivo)) throw EVEZuNFSeException(TextoArquivoXmlNaoCarregado);
  CarregaTabelaServicos();
  LeArquivo();
  const TElementoXml Raiz = Documento->Raiz();
  if (!Raiz) throw EVEZuNFSeException(TextoArquivoXmlVazio);
  if (Arquivo.find("<numero_nf>") != std::string::npos) {
    tpXML = TTipoXmlNFSe::txmlNFSe;
    LeXmlNFSe(Raiz);
  } else {
    tpXML = TTipoXmlNFSe::txmlRPS;
    LeXmlRps(Raiz);
  }
  return true;
}

void TNFSeR_SigISSWeb::LeComuns(TElementoXml Raiz) {
  TNFSe& N = NFSe;
  N.Prestador.IdentificacaoPrestador.CpfCnpj = Texto(Raiz, "cnpj_cpf_prestador");
  TIdentificacao& T = N.Tomador.IdentificacaoTomador;
  T.CpfCnpj = Texto(Raiz, "cnpj_cpf_destinatario");
  if (Texto(Raiz, "exterior_dest") != "0")
    T.Tipo = TTipoPessoa::tpPJforaPais;
  else
    T.Tipo = Utf8::Tamanho(T.CpfCnpj) == 14 ? TTipoPessoa::tpPJdoMunicipio : TTipoPessoa::tpPF;
  T.InscricaoEstadual = Texto(Raiz, "ie_destinatario");
  T.InscricaoMunicipal = Texto(Raiz, "im_destinatario");
  N.Tomador.RazaoSocial = Texto(Raiz, "razao_social_destinatario");
  TEndereco& E = N.Tomador.Endereco;
  E.Endereco = Texto(Raiz, "endereco_destinatario");
  E.Numero = Texto(Raiz, "numero_ende_destinatario");
  E.Complemento = Texto(Raiz, "complemento_ende_destinatario");
  E.Bairro = Texto(Raiz, "bairro_destinatario");
  E.CEP = Texto(Raiz, "cep_destinatario");
  E.xMunicipio = Texto(Raiz, "cidade_destinatario");
  E.UF = Texto(Raiz, "uf_destinatario");
  E.xPais = Texto(Raiz, "pais_destinatario");
  N.Tomador.Contato.Telefone = Texto(Raiz, "fone_destinatario");
  N.Tomador.Contato.Email = Texto(Raiz, "email_destinatario");
  N.Numero = Texto(Raiz, "numero_nf");
  N.SeriePrestacao = Texto(Raiz, "serie");
  N.Servico.ItemListaServico = Texto(Raiz, "id_codigo_servico");
  TValores& V = N.Servico.Valores;
  V.ValorServicos = Decimal(Raiz, "valor_nf");
  V.ValorDeducoes = Decimal(Raiz, "deducao");
  V.ValorLiquidoNfse = Decimal(Raiz, "valor_servico");
  V.Aliquota = Decimal(Raiz, "aliq_iss");
  V.ValorIss = Decimal(Raiz, "valor_iss");
  // Every base is read into the one field, in this order.
  for (const char* Base : {"bc_pis", "bc_cofins", "bc_csll", "bc_irrf", "bc_inss"})
    V.BaseCalculo = Decimal(Raiz, Base);
  V.AliquotaPis = Decimal(Raiz, "aliq_pis");
  V.ValorPis = Decimal(Raiz, "valor_pis");
  V.AliquotaCofins = Decimal(Raiz, "aliq_cofins");
  V.ValorCofins = Decimal(Raiz, "valor_cofins");
  V.AliquotaCsll = Decimal(Raiz, "aliq_csll");
  V.ValorCsll = Decimal(Raiz, "valor_csll");
  V.AliquotaIr = Decimal(Raiz, "aliq_irrf");
  V.ValorIr = Decimal(Raiz, "valor_irrf");
  V.AliquotaInss = Decimal(Raiz, "aliq_inss");
  V.ValorInss = Decimal(Raiz, "valor_inss");
  V.IssRetido = Texto(Raiz, "iss_retido") == "S" ? TnfseSituacaoTributaria::stRetencao
                                                 : TnfseSituacaoTributaria::stNormal;
  N.verAplic = Texto(Raiz, "sistema_gerador");
  N.IdentificacaoRps.Serie = Texto(Raiz, "serie_rps");
  N.IdentificacaoRps.Numero = Texto(Raiz, "rps");
  V.ValorTotalNotaFiscal = V.ValorServicos - V.DescontoCondicionado - V.DescontoIncondicionado;
}

void TNFSeR_SigISSWeb::LeXmlNFSe(TElementoXml Raiz) {
  LeComuns(Raiz);
  TNFSe& N = NFSe;
  TDadosPrestador& P = N.Prestador;
  P.IdentificacaoPrestador.Tipo =
      Texto(Raiz, "pessoa_prestador") == "J" ? TTipoPessoa::tpPJdoMunicipio : TTipoPessoa::tpPF;
  P.IdentificacaoPrestador.InscricaoEstadual = Texto(Raiz, "ie_prestador");
  P.IdentificacaoPrestador.InscricaoMunicipal = Texto(Raiz, "im_prestador");
  P.RazaoSocial = Texto(Raiz, "razao_social_prestador");
  P.Endereco.Endereco = Texto(Raiz, "endereco_prestador");
  P.Endereco.Numero = Texto(Raiz, "numero_ende_prestador");
  P.Endereco.Bairro = Texto(Raiz, "bairro_prestador");
  P.Endereco.CEP = Texto(Raiz, "cep_prestador");
  P.Endereco.xMunicipio = Texto(Raiz, "cidade_prestador");
  P.Endereco.UF = Texto(Raiz, "uf_prestador");
  P.Contato.Telefone = Texto(Raiz, "fone_prestador");
  P.Contato.Email = Texto(Raiz, "email_prestador");
  N.DataEmissao = Data(Raiz, "data_emissao", tcxDataBR);
  std::string Descricao = Texto(Raiz, "descricao");
  if (!QuebradeLinha.empty()) TrocaTodos(Descricao, QuebradeLinha, "\r\n");
  N.Servico.Discriminacao = Descricao;
  LeItensDiscriminacao();
  N.CodigoVerificacao = Texto(Raiz, "codigo");
  TValores& V = N.Servico.Valores;
  V.RetencoesFederais = V.ValorPis + V.ValorCofins + V.ValorInss + V.ValorIr + V.ValorCsll;
  N.ValoresNfse.ValorLiquidoNfse = V.ValorServicos;
  MontaLinkNFSe();
}

void TNFSeR_SigISSWeb::LeXmlRps(TElementoXml Raiz) {
  LeComuns(Raiz);
  NFSe.DataEmissao = Data(Raiz, "data_emissao", tcxData);
  std::string Descricao = Texto(Raiz, "descricao");
  if (!QuebradeLinha.empty()) TrocaTodos(Descricao, QuebradeLinha, "\r\n");
  NFSe.Servico.Discriminacao = Descricao;
}

// Web service.

TVEZuNFSeXWebserviceSigISSWeb::TVEZuNFSeXWebserviceSigISSWeb(TVEZuNFSeX& Componente,
                                                             std::string ContentType,
                                                             std::string MetodoHttp,
                                                             std::string URL,
                                                             TOperacaoNFSe Operacao,
                                                             std::string Token)
    : TVEZuNFSeXWebserviceRest(Componente, std::move(ContentType), std::move(MetodoHttp),
                               std::move(URL), Operacao),
      FToken(std::move(Token)) {}

std::string TVEZuNFSeXWebserviceSigISSWeb::Envia(const std::string& Mensagem, bool ComToken) {
  FComToken = ComToken;
  MensagemOriginal = Mensagem;
  return Executa("", Mensagem, {});
}

std::string TVEZuNFSeXWebserviceSigISSWeb::GerarNFSe(const std::string&,
                                                     const std::string& Mensagem) {
  return Envia(Mensagem, true);
}

std::string TVEZuNFSeXWebserviceSigISSWeb::GerarToken(const std::string&,
                                                      const std::string& Mensagem) {
  return Envia(Mensagem, false);
}

std::string TVEZuNFSeXWebserviceSigISSWeb::Cancelar(const std::string&,
                                                    const std::string& Mensagem) {
  return Envia(Mensagem, true);
}

void TVEZuNFSeXWebserviceSigISSWeb::IncluiAutorizacao(std::vector<std::string>& Cabecalhos) {
  if (FComToken && !FToken.empty() && !TemCaractereDeControle(FToken))
    Cabecalhos.push_back("Authorization: " + FToken);
}

std::string TVEZuNFSeXWebserviceSigISSWeb::AjustaXmlRetorno(const std::string& Retorno) {
  if (!TemMarcacao(Retorno))
    return TMensagemXml()
        .Abre("", "a")
        .Abre("", "erros")
        .Abre("", "erro")
        .Envolve("", "codigo", "")
        .Escapado("", "descricao", Retorno)
        .Envolve("", "correcao", "")
        .Fecha("", "erro")
        .Fecha("", "erros")
        .Fecha("", "a")
        .Xml();
  std::string Xml = DecodificaEntidadesXml(TVEZuNFSeXWebservice::ExtraiCorpoSoap(Retorno));
  Xml = RemovePrefixosPadrao(
      LimpaQuebrasDeLinha(RemoveEspacosEntreTags(SemDeclaracaoXml(Utf8::Apara(Xml)))));
  TrocaTodos(Xml, "&", "&amp;");
  return Xml;
}

std::string TVEZuNFSeXWebserviceSigISSWeb::DescricaoRetorno(const std::string& Retorno) {
  try {
    const TArvoreXml Doc = TArvoreXml::Le(Retorno);
    const TElementoXml Descricao = Doc.Raiz().LocalizaLocal("descricao");
    return Descricao ? Descricao.Texto() : std::string();
  } catch (const std::exception&) {
    return ExtraiConteudoTagNFSe(Retorno, "descricao", false, false);
  }
}

std::string TVEZuNFSeXWebserviceSigISSWeb::SemToken(const std::string& Retorno) const {
  if (Operacao != TOperacaoNFSe::opGerarToken) return Retorno;
  if (!TemMarcacao(Retorno)) return EmBranco(Retorno) ? Retorno : "********";
  std::string Texto = Retorno;
  for (const std::string& Token :
       {DescricaoRetorno(Retorno), ExtraiConteudoTagNFSe(Retorno, "descricao", false, false)})
    if (!EmBranco(Token)) TrocaTodos(Texto, Token, "********");
  return Texto;
}

void TVEZuNFSeXWebserviceSigISSWeb::SalvaRetornoSoap(const std::string& Retorno) {
  TVEZuNFSeXWebserviceRest::SalvaRetornoSoap(SemToken(Retorno));
}

void TVEZuNFSeXWebserviceSigISSWeb::SalvaRetorno(const std::string& Retorno) {
  TVEZuNFSeXWebserviceRest::SalvaRetorno(SemToken(Retorno));
}

// Provider.

void TVEZuNFSeProviderSigISSWeb::ConfiguraProvedor() {
  TVEZuNFSeProviderProprio::ConfiguraProvedor();
  Requisicao = TRequisicaoRest();
}

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderSigISSWeb::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_SigISSWeb>(NFSe, this);
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderSigISSWeb::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_SigISSWeb>(NFSe, this);
}

std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeProviderSigISSWeb::CriaServicoWeb(
    TOperacaoNFSe Servico) {
  const int Ambiente = Componente().Configuracoes().WebServices().AmbienteCodigo();
  return std::make_unique<TVEZuNFSeXWebserviceSigISSWeb>(
      Componente(), Requisicao.MimeType, Requisicao.MetodoRequisicao,
      Requisicao.Url(PegaUrlServico(Servico), Ambiente), Servico, Token);
}

std::string TVEZuNFSeProviderSigISSWeb::DescreveTributacao(TTributacao Valor) {
  const size_t I = static_cast<size_t>(Valor);
  return I < std::size(Tributacoes) ? Tributacoes[I].Descricao : "";
}

std::optional<TArvoreXml> TVEZuNFSeProviderSigISSWeb::LeRetorno(
    TNFSeWebserviceResponse& Resposta) {
  if (EmBranco(Resposta.XmlRetorno)) {
    AdicionaErro(Resposta, TMensagemNFSe::msgXmlVazio);
    Resposta.Sucesso = false;
    return std::nullopt;
  }
  try {
    return TArvoreXml::Le(Resposta.XmlRetorno);
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
    return std::nullopt;
  }
}

void TVEZuNFSeProviderSigISSWeb::LeMensagensRetorno(TElementoXml Raiz,
                                                    TNFSeWebserviceResponse& Resposta) {
  TElementoXml Grupo = Raiz.Filho("erros");
  if (!Grupo) Grupo = Raiz;
  for (const TElementoXml& Erro : Grupo.Filhos("erro")) {
    TNFSeEventoCollectionItem& Item = Resposta.Erros.AdicionaItem();
    Item.Codigo = Texto(Erro, "codigo");
    Item.Descricao = Texto(Erro, "descricao");
  }
}

void TVEZuNFSeProviderSigISSWeb::PreparaEmite(TNFSeEmiteResponse& Resposta) {
  if (!ConfereQuantidadeRps(Resposta)) return;
  TNotasFiscais& Notas = Componente().NotasFiscais();
  std::string Envio;
  for (size_t I = 0; I < Notas.Count(); ++I) {
    TNotaFiscal& Nota = Notas.PegaItem(I);
    Nota.GeraXml();
    Nota.XmlRps = TrocaQuebraDeLinha(ConverteXmlParaUtf8(Nota.XmlRps), "");
    SalvaArquivoRps(Nota);
    Envio += SemDeclaracaoXml(Nota.XmlRps);
  }
  Resposta.XmlEnvio = DeclaracaoIso + Envio;
  Requisicao.Define("rest/nfes", "POST");
  Requisicao.MimeType = "text/xml";
}

void TVEZuNFSeProviderSigISSWeb::TrataRetornoEmite(TNFSeEmiteResponse& Resposta) {
  const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
  if (!Doc) return;
  try {
    const TElementoXml Raiz = Doc->Raiz();
    Resposta.CodigoVerificacao = Texto(Raiz, "codigo");
    Resposta.NumeroNota = Texto(Raiz, "numero_nf");
    Resposta.NumeroRps = Texto(Raiz, "rps");
    LeMensagensRetorno(Raiz, Resposta);
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
    if (!Resposta.Sucesso) return;
    TNotaFiscal* Nota = Componente().NotasFiscais().BuscaPorNumeroRps(Resposta.NumeroRps);
    SalvaArquivoNFSe(CarregaNotaXml(Nota, Raiz.XmlExterno()));
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderSigISSWeb::PreparaGeraToken(TNFSeGerarTokenResponse& Resposta) {
  Resposta.Limpa();
  const TEmitenteConfNFSe& E = Componente().Configuracoes().Geral().Emitente;
  if (EmBranco(E.WSUser)) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemWSUser);
    return;
  }
  if (EmBranco(E.WSSenha)) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemWSSenha);
    return;
  }
  nlohmann::ordered_json Login;
  Login["login"] = SomenteDigitos(E.WSUser);
  Login["senha"] = E.WSSenha;
  Resposta.XmlEnvio = Login.dump();
  Requisicao.Define("rest/login", "POST");
  Requisicao.MimeType = "application/json";
}

void TVEZuNFSeProviderSigISSWeb::TrataRetornoGeraToken(TNFSeGerarTokenResponse& Resposta) {
  try {
    Token = TVEZuNFSeXWebserviceSigISSWeb::DescricaoRetorno(Resposta.XmlRetorno);
    if (Token.find("Bearer") != std::string::npos) {
      Resposta.Token = Token;
      return;
    }
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
    return;
  }
  const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
  if (!Doc) return;
  LeMensagensRetorno(Doc->Raiz(), Resposta);
  Resposta.Sucesso = Resposta.Erros.Count() == 0;
}

void TVEZuNFSeProviderSigISSWeb::PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  const TInfCancelamento& Inf = Resposta.InfCancelamento();
  if (EmBranco(Inf.NumeroNFSe)) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
    return;
  }
  if (EmBranco(Inf.SerieNFSe)) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemSerieNFSe);
    return;
  }
  if (EmBranco(Inf.MotivoCancelamento)) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemMotivoCancelamento);
    return;
  }
  // Each value one path segment: a "/" or "?" in it cannot change the request.
  const std::string Caminho = "rest/nfes/cancela/" + CodificaParteUrl(Inf.NumeroNFSe) +
                              "/serie/" + CodificaParteUrl(Inf.SerieNFSe) + "/motivo/" +
                              CodificaParteUrl(Inf.MotivoCancelamento);
  Resposta.XmlEnvio = Caminho;
  Requisicao.Define(Caminho, "GET");
  Requisicao.MimeType = "application/json";
}

void TVEZuNFSeProviderSigISSWeb::TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
  if (!Doc) return;
  try {
    const TElementoXml Raiz = Doc->Raiz();
    Resposta.Protocolo = Texto(Raiz, "protocolo");
    Resposta.Situacao = Texto(Raiz, "codigoStatus");
    LeMensagensRetorno(Raiz, Resposta);
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

}  // namespace NFSe
