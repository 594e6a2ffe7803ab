// Tecnos: ABRASF 2.01 versioned "20.01", long numeric identifiers built from
// the emitter's document, "A0000" messages read as alerts, one document-style
// operation per service holding the escaped message in "remessa".
#include "nfse/providers/ABRASF/Provedores/Tecnos.h"

#include <string>

#include "nfse/core/MensagemXml.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/UrisProvedor.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;

const TPerfilProvedor PerfilTecnos = [] {
  TPerfilProvedor P;
  P.Geral.CancPreencherMotivo = true;
  P.Geral.ConsultaPorFaixaPreencherNumNfseFinal = true;
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarLoteSincrono = true;
  S.ConsultarLote = S.ConsultarRps = S.ConsultarFaixaNfse = S.ConsultarServicoPrestado = true;
  S.CancelarNfse = true;
  P.Geral.ServicosDisponibilizados = S;
  P.Versoes.VersaoDados = P.Versoes.VersaoAtrib = "20.01";
  P.Assinatura.Assina = {&TConfigAssinar::Rps, &TConfigAssinar::RpsGerarNFSe,
                         &TConfigAssinar::CancelarNFSe};
  for (TDocElement TConfigMsgDados::*E : {&TConfigMsgDados::XmlRps, &TConfigMsgDados::LoteRps})
    P.Mensagens.Elementos.push_back(
        {E, std::nullopt, "InfDeclaracaoPrestacaoServico", "tcDeclaracaoPrestacaoServico"});
  // Built as the family builds it, and never sent.
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcTexto;
  P.Mensagens.TextoCabecalho = CabecalhoVersaoXml("", "", "20.01", "20.01", "xmlns", "{Uri:Tecnos}");
  P.Mensagens.CancelamentoSemNamespace2 = true;
  P.Schemas.Todos = "***";
  P.Schemas.Validar = true;
  P.Schemas.DaInstalacao = true;  // the provider's own files
  P.Schemas.PorServico = {
      {&TConfigSchemas::ConsultarLote, "ConsultarLoteRpsEnvio.xsd"},
      {&TConfigSchemas::ConsultarNFSeRps, "ConsultarNfseRpsEnvio.xsd"},
      {&TConfigSchemas::ConsultarNFSePorFaixa, "ConsultarNfseFaixaEnvio.xsd"},
      {&TConfigSchemas::ConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestadoEnvio.xsd"},
      {&TConfigSchemas::CancelarNFSe, "CancelarNfseEnvio.xsd"},
      {&TConfigSchemas::GerarNFSe, "GeracaoNFSe.xsd"},
      {&TConfigSchemas::RecepcionarSincrono, "EnviarLoteRpsSincronoEnvio.xsd"},
      {&TConfigSchemas::SubstituirNFSe, "SubstituicaoNFSe.xsd"}};
  P.Conversoes = {
      {TTabelaConversao::tcRegimeEspecialTributacao,
       {{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"}}},
      // None, the taker, the intermediary.
      {TTabelaConversao::tcResponsavelRetencao, {{3, "1"}, {0, "2"}, {2, "3"}}}};
  P.DescricoesRegime = TTabelaCodigos{
      {0, "0 - Nenhum"},
      {1, "1 - Microempresa municipal"},
      {2, "2 - Estimativa"},
      {3, "3 - Sociedade de profissionais"},
      {4, "4 - Cooperativa"},
      {5, "5 - Microempresário Individual (MEI)"},
      {6, "6 - Microempresário e Empresa de Pequeno Porte (ME EPP)"}};
  const auto Zeros = [](TParteId Parte, int Largura) {
    return TParteModeloId{Parte, TLarguraId::llZerosOuCorta, Largura};
  };
  P.Identificadores.Lote = TModeloId{
      "1", {{TParteId::piAno}, {TParteId::piDocEmitente}, Zeros(TParteId::piDigitosNumero, 16)},
      true};
  P.Identificadores.Cancelamento =
      TModeloId{"", {{TParteId::piDocEmitente}, Zeros(TParteId::piDigitosNumero, 9)}, true};
  P.Identificadores.Declaracao =
      TModeloId{"1", {{TParteId::piDocPrestador}, Zeros(TParteId::piDigitosRps, 16)}};
  TRegraMensagens Mensagens;
  Mensagens.Listas = {"ListaMensagemRetorno", "ListaMensagemRetornoLote", "MensagemRetorno"};
  Mensagens.ProprioNo = false;
  Mensagens.ListaComoItem = true;
  Mensagens.AlertaCodigoIgual = "A0000";
  Mensagens.ListaAlertas = "ListaMensagemAlertaRetorno";
  P.LeituraMensagens = Mensagens;
  P.Escritor = {{"FormatoEmissao", static_cast<int32_t>(tcxDataHora)},
                {"FormatoCompetencia", static_cast<int32_t>(tcxDataHora)},
                {"FormatoItemListaServico", 2},
                {"FormatoAliq", static_cast<int32_t>(tcxDecimal2)},
                {"GeraServicoCompleto", false}};
  for (const char* Tag :
       {"NrOcorrValorPis", "NrOcorrValorCofins", "NrOcorrValorInss", "NrOcorrValorIr",
        "NrOcorrValorCsll", "NrOcorrValorIss", "NrOcorrAliquota",
        "NrOcorrDescontoIncondicionado", "NrOcorrDescontoCondicionado", "NrOcorrValorDeducoes",
        "NrOcorrOutrasRetencoes", "NrOcorrBaseCalculoCRS", "NrOcorrIrrfIndenizacao",
        "NrOcorrResponsavelRetencao", "NrOcorrCodigoPaisServico", "NrOcorrNaturezaOperacao",
        "NrOcorrIdCidade", "NrOcorrTipoNota", "NrOcorrSiglaUF", "NrOcorrEspecieDocumento",
        "NrOcorrSerieTalonario", "NrOcorrFormaPagamento", "NrOcorrNumeroParcelas",
        "NrOcorrPercentualCargaTributaria", "NrOcorrValorCargaTributaria",
        "NrOcorrPercentualCargaTributariaMunicipal", "NrOcorrValorCargaTributariaMunicipal",
        "NrOcorrPercentualCargaTributariaEstadual", "NrOcorrValorCargaTributariaEstadual",
        "NrOcorrOutrasInformacoes", "NrOcorrRegimeEspecialTributacao",
        "NrOcorrRazaoSocialPrestador", "NrOcorrInscMunTomador", "NrOcorrComplementoTomador",
        "NrOcorrCodigoPaisTomador", "NrOcorrRazaoSocialIntermediario",
        "NrOcorrInscMunIntermediario"})
    P.Escritor.push_back({Tag, 1});
  P.Uris = {{"Abrasf2", TFonteUri::fuConstante, Uris::Abrasf2},
            {"Tecnos", TFonteUri::fuSecao},
            {"TecnosServico", TFonteUri::fuSecao}};
  P.RegrasEscritor.NamespaceDeclaracao = "Abrasf2";
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "", "TecnosServico", TLocalNamespace::lnNoElemento}};
  Op.Forma.Dados = {"remessa", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, "TecnosServico", ""};
  Op.Caminho = {"{Op}Result", "{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionar, "mRecepcaoLoteRPS", "RecepcaoLoteRPSResposta"},
      {O::opRecepcionarSincrono, "mEnvioLoteRPSSincronoComRetornoLista",
       "EnviarLoteRpsSincronoComRetornoListaResposta"},
      {O::opConsultarLote, "mConsultaLoteRPS", "ConsultarLoteRpsResposta"},
      {O::opConsultarNFSePorFaixa, "mConsultaNFSePorFaixa", "ConsultarNfseFaixaResposta"},
      {O::opConsultarNFSeRps, "mConsultaNFSePorRPS", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSeServicoPrestado, "mConsultaNFSeServicosPrestados",
       "ConsultarNfseServicoPrestadosResposta"},
      {O::opConsultarNFSeServicoTomado, "mConsultaNFSeServicosTomadosIntermediados",
       "ConsultaNFSeServicosTomadosIntermediadosResposta"},
      {O::opCancelarNFSe, "mCancelamentoNFSe", "CancelarNfseResposta"},
  };
  for (TLinhaOperacao& Linha : Op.Linhas)
    if (Linha.Servico == O::opConsultarNFSeServicoPrestado)
      Linha.Caminho = {"mConsultaNFSeServicoPrestadosResult", "{Resposta}"};
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml(),
                     PassoSubstitui("EnviarLoteRpsSincronoResposta",
                                    "EnviarLoteRpsSincronoComRetornoListaResposta")};
  return P;
}();

}  // namespace

std::string NomeSimplesTecnos(const std::string& Nome) {
  std::string Simples;
  for (const char32_t C : Utf8::ParaUtf32(Utf8::SemAcentos(Nome))) {
    const bool Mantem = (C >= 32 && C <= 126) || C == 8 || C == 10 || C == 13;
    Simples += Mantem ? static_cast<char>(C) : ' ';
  }
  return Simples;
}

std::string TVEZuNFSeProviderTecnos201::DescreveResponsavelRetencao(
    TnfseResponsavelRetencao Valor) {
  switch (Valor) {
    case TnfseResponsavelRetencao::rtNenhum: return "1 - Nenhum";
    case TnfseResponsavelRetencao::rtTomador: return "2 - Tomador";
    case TnfseResponsavelRetencao::rtIntermediario: return "3 - Intermediário";
    default: return {};
  }
}

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderTecnos201::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_Tecnos201>(NFSe, this);
}

void TVEZuNFSeProviderTecnos201::InsereRazaoSocial(std::string& Xml) {
  const std::string Elemento =
      TMensagemXml()
          .Campo("", "RazaoSocial",
                 NomeSimplesTecnos(Componente().Configuracoes().Geral().Emitente.RazSocial))
          .Xml();
  const size_t P = Xml.find(AberturaXml("", "InscricaoMunicipal"));
  Xml.insert(P == std::string::npos ? 0 : P, Elemento);
}

void TVEZuNFSeProviderTecnos201::AssinaConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) {
  InsereRazaoSocial(Resposta.XmlEnvio);
  TVEZuNFSeProviderABRASFv2::AssinaConsultaLoteRps(Resposta);
}

void TVEZuNFSeProviderTecnos201::AssinaConsultaNFSeporRps(
    TNFSeConsultaNFSeporRpsResponse& Resposta) {
  InsereRazaoSocial(Resposta.XmlEnvio);
  TVEZuNFSeProviderABRASFv2::AssinaConsultaNFSeporRps(Resposta);
}

TElementoXml TVEZuNFSeProviderTecnos201::ComposicaoNota(TElementoXml CompNfse) {
  return CompNfse.FilhoLocal("tcCompNfse");
}

void RegistraTecnos(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proTecnos,
                    FabricaDe<TVEZuNFSeProviderTecnos201>(&PerfilTecnos));
}

}  // namespace NFSe
