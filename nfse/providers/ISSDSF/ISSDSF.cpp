#include "nfse/providers/ISSDSF/ISSDSF.h"

#include <exception>
#include <optional>
#include <vector>

#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/core/VEZuNFSeXWebservicePorPerfil.h"
#include "nfse/providers/ISSDSF/ISSDSFLayout.h"
#include "nfse/tables/TextoXml.h"
#include "platform/base/Codificacao.h"
#include "platform/base/Documentos.h"
#include "platform/base/Municipios.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"
#include "platform/crypto/Resumo.h"

namespace NFSe {

namespace {

// The layout's published texts.
constexpr const char* NameSpaceLote = "http://localhost:8080/WsNFe2/lote";
constexpr const char* NameSpaceTipos = "http://localhost:8080/WsNFe2/tp";
constexpr const char* LocalSchemas = "http://localhost:8080/WsNFe2/xsd/";
constexpr const char* PrefixoCorpo = "dsf";

TPerfilServicoWeb Linha(TOperacaoNFSe Operacao, const char* Elemento,
                        std::vector<std::string> TagsRetorno) {
  TPerfilServicoWeb L;
  L.Operacao = Operacao;
  L.Forma = TFormaMensagemWS::fmCData;
  L.ElementoOperacao = std::string(PrefixoCorpo) + ":" + Elemento;
  L.ParametroMensagem = "mensagemXml";
  L.TagsRetorno = std::move(TagsRetorno);
  return L;
}

const TPerfilServicoWeb& LinhaISSDSF(TOperacaoNFSe Operacao) {
  using enum TOperacaoNFSe;
  static const TPerfilServicoWeb Linhas[] = {
      Linha(opRecepcionar, "enviar", {"enviarReturn", "RetornoEnvioLoteRPS"}),
      Linha(opRecepcionarSincrono, "enviarSincrono",
            {"enviarSincronoReturn", "RetornoEnvioLoteRPS"}),
      Linha(opTesteEnvio, "testeEnviar", {"testeEnviarReturn", "RetornoEnvioLoteRPS"}),
      Linha(opConsultarLote, "consultarLote", {"consultarLoteReturn"}),
      Linha(opConsultarNFSeRps, "consultarNFSeRps", {"consultarNFSeRpsReturn"}),
      Linha(opConsultarNFSe, "consultarNota", {"consultarNotaReturn"}),
      Linha(opCancelarNFSe, "cancelar", {"cancelarReturn"}),
      Linha(opConsultarSeqRps, "consultarSequencialRps", {"consultarSequencialRpsReturn"}),
  };
  for (const TPerfilServicoWeb& L : Linhas)
    if (L.Operacao == Operacao) return L;
  throw EVEZuNFSeException(TextoServicoNaoImplementado);
}

std::string Texto(TElementoXml Pai, const char* Nome) {
  return Utf8::Apara(Pai.FilhoLocal(Nome).Texto());
}

// The element itself when it has that name (or, with Cabecalho, holds a
// header), else its child of that name; none otherwise.
TElementoXml ElementoRetorno(TElementoXml Raiz, const char* Nome, bool AceitaCabecalho = false) {
  if (Raiz.NomeLocal() == Nome || (AceitaCabecalho && Raiz.FilhoLocal("Cabecalho"))) return Raiz;
  return Raiz.FilhoLocal(Nome);
}

bool SemMensagens(const TNFSeWebserviceResponse& Resposta) {
  return Resposta.Erros.Count() == 0 && Resposta.Alertas.Count() == 0;
}

}  // namespace

const TPerfilProvedor& PerfilISSDSF() {
  static const TPerfilProvedor Perfil = [] {
    TPerfilProvedor P;
    P.Geral.QuebradeLinha = "<br >";
    P.Geral.ModoEnvio = TModoEnvioNFSe::envLoteSincrono;
    P.Geral.DetalharServico = true;
    P.Geral.CancPreencherMotivo = true;
    TVEZuNFSeXServicosDispobilizados S;
    S.EnviarLoteAssincrono = S.EnviarLoteSincrono = S.ConsultarLote = S.ConsultarRps =
        S.ConsultarNfse = S.CancelarNfse = S.ConsultarSeqRps = S.TestarEnvio = true;
    P.Geral.ServicosDisponibilizados = S;
    P.Versoes.VersaoDados = "1.00";
    P.Versoes.VersaoAtrib = "1.00";
    P.Mensagens.NameSpace = NameSpaceLote;
    P.Mensagens.Prefixo = "ns1";
    P.Mensagens.PrefixoTS = "tipos";
    P.Mensagens.UsarNumLoteConsLote = true;
    P.Mensagens.Elementos = {
        {&TConfigMsgDados::XmlRps, NameSpaceTipos, "", "RPS"},
        {&TConfigMsgDados::LoteRps, std::nullopt, "Lote", "ReqEnvioLoteRPS"},
        {&TConfigMsgDados::LoteRpsSincrono, std::nullopt, "Lote", "ReqEnvioLoteRPS"},
        {&TConfigMsgDados::ConsultarLote, std::nullopt, "", "ReqConsultaLote"},
        {&TConfigMsgDados::ConsultarNFSeRps, std::nullopt, "Lote", "ReqConsultaNFSeRPS"},
        {&TConfigMsgDados::ConsultarNFSe, std::nullopt, "Lote", "ReqConsultaNotas"},
        {&TConfigMsgDados::CancelarNFSe, std::nullopt, "Lote", "ReqCancelamentoNFSe"},
        {&TConfigMsgDados::ConsultarSeqRps, std::nullopt, "", "ConsultaSeqRps"},
    };
    P.Assinatura.Assina = {&TConfigAssinar::LoteRps, &TConfigAssinar::ConsultarNFSeRps,
                           &TConfigAssinar::ConsultarNFSe, &TConfigAssinar::CancelarNFSe};
    P.Assinatura.UsarIdentificador = true;
    P.Schemas.Todos = "***";
    P.Schemas.PorServico = {{&TConfigSchemas::Recepcionar, "ReqEnvioLoteRPS.xsd"},
                            {&TConfigSchemas::RecepcionarSincrono, "ReqEnvioLoteRPS.xsd"},
                            {&TConfigSchemas::Teste, "ReqEnvioLoteRPS.xsd"},
                            {&TConfigSchemas::ConsultarLote, "ReqConsultaLote.xsd"},
                            {&TConfigSchemas::ConsultarNFSeRps, "ReqConsultaNFSeRPS.xsd"},
                            {&TConfigSchemas::ConsultarNFSe, "ReqConsultaNotas.xsd"},
                            {&TConfigSchemas::CancelarNFSe, "ReqCancelamentoNFSe.xsd"},
                            {&TConfigSchemas::ConsultarSeqRps, "ConsultaSeqRps.xsd"}};
    P.Schemas.Validar = true;
    return P;
  }();
  return Perfil;
}

// Writer, reader and web service.

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderISSDSF::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_ISSDSF>(NFSe, this);
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderISSDSF::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_ISSDSF>(NFSe, this);
}

std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeProviderISSDSF::CriaServicoWeb(
    TOperacaoNFSe Servico) {
  const bool Homologacao = Componente().Configuracoes().WebServices().AmbienteCodigo() == 2;
  const std::string URL = ExigeUrlServico(PegaUrlServico(Servico), Homologacao);
  const TConfigWebServices& W = PegaConfigWebServices();
  return CriaServicoWebNaUrl(Servico, URL,
                             Homologacao ? W.Homologacao.NameSpace : W.Producao.NameSpace);
}

std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeProviderISSDSF::CriaServicoWebNaUrl(
    TOperacaoNFSe Servico, const std::string& URL, const std::string& NameSpace) {
  return std::make_unique<TVEZuNFSeXWebserviceISSDSF>(Componente(), URL, Servico, NameSpace);
}

// Signature of a note.

std::string TVEZuNFSeProviderISSDSF::TextoAssinaturaNota(const TNFSe& NFSe) {
  const TValores& V = NFSe.Servico.Valores;
  const auto Valor = [](double X) {
    return CompletaEsquerda(SomenteDigitos(FormataDecimalXml(X, 2, '.')), 15, '0');
  };
  std::string Situacao;
  if (NFSe.SituacaoNfse == TStatusNFSe::snNormal) Situacao = "N";
  if (NFSe.SituacaoNfse == TStatusNFSe::snCancelado) Situacao = "C";
  const std::string Tomador = SomenteDigitos(NFSe.Tomador.IdentificacaoTomador.CpfCnpj);
  const std::string TipoTomador = Tomador.size() == 11 ? "1" : Tomador.size() == 14 ? "2" : "3";
  return CompletaEsquerda(
             Utf8::Apara(NFSe.Prestador.IdentificacaoPrestador.InscricaoMunicipal), 11, '0') +
         CompletaDireita(NFSe.IdentificacaoRps.Serie, 5, ' ') +
         CompletaEsquerda(NFSe.IdentificacaoRps.Numero, 12, '0') +
         FormatDateTime("yyyymmdd", NFSe.DataEmissao) +
         CompletaDireita(CodificaTipoTributacaoRPS(NFSe.TipoTributacaoRPS), 2, ' ') +
         Situacao + (V.IssRetido == TnfseSituacaoTributaria::stRetencao ? "S" : "N") +
         Valor(V.ValorServicos) + Valor(V.ValorDeducoes) +
         CompletaEsquerda(SomenteDigitos(NFSe.Servico.CodigoCnae), 10, '0') + TipoTomador +
         CompletaEsquerda(Tomador, 14, '0');
}

void TVEZuNFSeProviderISSDSF::GeraAssinaturaNota(TNFSe& NFSe) {
  NFSe.Assinatura = Componente().SSL().CalculaHashAssinado(
      Utf8ParaWindows1252(TextoAssinaturaNota(NFSe)), TSSLDgst::dgstSHA1);
}

// Requests.

std::string TVEZuNFSeProviderISSDSF::AbreDocumento(TMensagemXml& M, const TDocElement& Documento,
                                                   const std::string& Schema) {
  const TConfigMsgDados& Dados = PegaConfigMsgDados();
  std::string Prefixo, Declaracoes;
  if (!Documento.xmlns.empty()) {
    Declaracoes = DeclaracaoNamespace(Dados.Prefixo, Documento.xmlns);
    if (!Dados.Prefixo.empty()) Prefixo = Dados.Prefixo + ":";
  }
  const std::string& Tipos = Dados.XmlRps.xmlns;
  if (!Tipos.empty() && Tipos != Documento.xmlns) Declaracoes += DeclaracaoNamespace(Dados.PrefixoTS, Tipos);
  Declaracoes += " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"" +
                 Documento.xmlns + " " + LocalSchemas + Schema + "\"";
  M.Abre(Prefixo, Documento.DocElemento, Declaracoes);
  return Prefixo;
}

TMensagemXml& TVEZuNFSeProviderISSDSF::AbreCabecalho(TMensagemXml& M) {
  const std::string& Cnpj = Componente().Configuracoes().Geral().Emitente.CNPJ;
  return M.Abre("", "Cabecalho")
      .Campo("", "CodCidade", CodigoCidade())
      .Campo("", "CPFCNPJRemetente", CaracteresCpfCnpj(Cnpj));
}

std::string TVEZuNFSeProviderISSDSF::CodigoCidade() {
  return ConverteMunicipioIbgeParaTom(Componente().Configuracoes().Geral().CodigoMunicipio());
}

void TVEZuNFSeProviderISSDSF::PreparaEmite(TNFSeEmiteResponse& Resposta) {
  if (!ConfereQuantidadeRps(Resposta)) return;
  TNotasFiscais& Notas = Componente().NotasFiscais();
  std::string Lote;
  TDateTime Inicio = 0, Fim = 0;
  double TotalServicos = 0, TotalDeducoes = 0;
  for (size_t I = 0; I < Notas.Count(); ++I) {
    TNotaFiscal& Nota = Notas.PegaItem(I);
    GeraAssinaturaNota(Nota.NFSe);
    Nota.GeraXml();
    Nota.XmlRps = TrocaQuebraDeLinha(ConverteXmlParaUtf8(Nota.XmlRps), "");
    SalvaArquivoRps(Nota);
    const TDateTime Data = Nota.NFSe.DataEmissao;
    if (I == 0 || Data < Inicio) Inicio = Data;
    if (I == 0 || Data > Fim) Fim = Data;
    const TItemServicoCollection& Itens = Nota.NFSe.Servico.ItemServico;
    for (size_t J = 0; J < Itens.Count(); ++J) {
      TotalServicos += Itens.PegaItem(J).ValorTotal;
      TotalDeducoes += Itens.PegaItem(J).ValorDeducoes;
    }
    Lote += SemDeclaracaoXml(Nota.XmlRps);
  }
  Lote = TrocaQuebraDeLinha(Lote, "");

  const TEmitenteConfNFSe& Emitente = Componente().Configuracoes().Geral().Emitente;
  const TDocElement& Documento = ElementoDoLote(Resposta.ModoEnvio);
  TMensagemXml M;
  const std::string Prefixo = AbreDocumento(M, Documento, "ReqEnvioLoteRPS.xsd");
  Resposta.XmlEnvio =
      AbreCabecalho(M)
          .Campo("", "RazaoSocialRemetente", RetiraAcentos(Utf8::Apara(Emitente.RazSocial)))
          .Campo("", "transacao", Notas.Transacao ? "true" : "false")
          .Campo("", "dtInicio", FormatDateTime("yyyy-mm-dd", Inicio))
          .Campo("", "dtFim", FormatDateTime("yyyy-mm-dd", Fim))
          .Campo("", "QtdRPS", std::to_string(Notas.Count()))
          .Campo("", "ValorTotalServicos", TotalSemCentavosZerados(TotalServicos))
          .Campo("", "ValorTotalDeducoes", TotalSemCentavosZerados(TotalDeducoes))
          .Campo("", "Versao", "1")
          .Campo("", "MetodoEnvio", "WS")
          .Fecha("", "Cabecalho")
          .Abre("", "Lote", MontaAtributoIdLote(Resposta.NumeroLote))
          .Pronto(Lote)
          .Fecha("", "Lote")
          .Fecha(Prefixo, Documento.DocElemento)
          .Xml();
}

void TVEZuNFSeProviderISSDSF::AssinaEmite(TNFSeEmiteResponse& Resposta) {
  switch (Resposta.ModoEnvio) {
    case TModoEnvioNFSe::envLoteAssincrono:
    case TModoEnvioNFSe::envLoteSincrono:
    case TModoEnvioNFSe::envTesteEnvio:
      AssinaRequisicao(Resposta, PegaConfigAssinar().LoteRps,
                       ElementoDoLote(Resposta.ModoEnvio));
      break;
    default:
      TVEZuNFSeProviderProprio::AssinaEmite(Resposta);
  }
}

void TVEZuNFSeProviderISSDSF::PreparaConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) {
  if (Resposta.NumeroLote.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroLote);
    return;
  }
  const TDocElement& Documento = PegaConfigMsgDados().ConsultarLote;
  TMensagemXml M;
  const std::string Prefixo = AbreDocumento(M, Documento, "ReqConsultaLote.xsd");
  Resposta.XmlEnvio = AbreCabecalho(M)
                          .Campo("", "Versao", "1")
                          .Campo("", "NumeroLote", Resposta.Protocolo)
                          .Fecha("", "Cabecalho")
                          .Fecha(Prefixo, Documento.DocElemento)
                          .Xml();
}

void TVEZuNFSeProviderISSDSF::PreparaConsultaNFSeporRps(
    TNFSeConsultaNFSeporRpsResponse& Resposta) {
  if (Resposta.NumeroRps.empty()) AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroRps);
  if (Resposta.SerieRps.empty()) AdicionaErro(Resposta, TMensagemNFSe::msgSemSerieRps);
  if (Resposta.Erros.Count() > 0) return;
  const TEmitenteConfNFSe& Emitente = Componente().Configuracoes().Geral().Emitente;
  const TDocElement& Documento = PegaConfigMsgDados().ConsultarNFSeRps;
  TMensagemXml M;
  const std::string Prefixo = AbreDocumento(M, Documento, "ReqConsultaNFSeRPS.xsd");
  Resposta.XmlEnvio = AbreCabecalho(M)
                          .Campo("", "transacao", "false")
                          .Campo("", "Versao", "1")
                          .Fecha("", "Cabecalho")
                          .Abre("", "Lote")
                          .Abre("", "RPSConsulta")
                          .Abre("", "RPS")
                          .Campo("", "InscricaoMunicipalPrestador", SomenteDigitos(Emitente.InscMun))
                          .Campo("", "NumeroRPS", Resposta.NumeroRps)
                          .Campo("", "SeriePrestacao", Resposta.SerieRps)
                          .Fecha("", "RPS")
                          .Fecha("", "RPSConsulta")
                          .Fecha("", "Lote")
                          .Fecha(Prefixo, Documento.DocElemento)
                          .Xml();
}

void TVEZuNFSeProviderISSDSF::PreparaConsultaNFSeporPeriodo(TNFSeConsultaNFSeResponse& Resposta) {
  const TInfConsultaNFSe& Info = Resposta.InfConsultaNFSe();
  if (Info.DataInicial == 0) AdicionaErro(Resposta, TMensagemNFSe::msgSemDataInicial);
  if (Info.DataFinal == 0) AdicionaErro(Resposta, TMensagemNFSe::msgSemDataFinal);
  if (Resposta.Erros.Count() > 0) return;
  const TEmitenteConfNFSe& Emitente = Componente().Configuracoes().Geral().Emitente;
  Resposta.Metodo = TOperacaoNFSe::opConsultarNFSe;
  const TDocElement& Documento = PegaConfigMsgDados().ConsultarNFSe;
  TMensagemXml M;
  const std::string Prefixo = AbreDocumento(M, Documento, "ReqConsultaNotas.xsd");
  Resposta.XmlEnvio = AbreCabecalho(M)
                          .Campo("", "InscricaoMunicipalPrestador", SomenteDigitos(Emitente.InscMun))
                          .Campo("", "dtInicio", FormatDateTime("yyyy-mm-dd", Info.DataInicial))
                          .Campo("", "dtFim", FormatDateTime("yyyy-mm-dd", Info.DataFinal))
                          .Campo("", "Versao", "1")
                          .Fecha("", "Cabecalho")
                          .Fecha(Prefixo, Documento.DocElemento)
                          .Xml();
}

void TVEZuNFSeProviderISSDSF::PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  const TInfCancelamento& Info = Resposta.InfCancelamento();
  if (Info.NumeroNFSe.empty()) AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
  if (Info.CodigoVerificacao.empty()) AdicionaErro(Resposta, TMensagemNFSe::msgSemCodigoVerificacao);
  if (Info.MotivoCancelamento.empty()) AdicionaErro(Resposta, TMensagemNFSe::msgSemMotivoCancelamento);
  if (Resposta.Erros.Count() > 0) return;
  const TEmitenteConfNFSe& Emitente = Componente().Configuracoes().Geral().Emitente;
  const TDocElement& Documento = PegaConfigMsgDados().CancelarNFSe;
  TMensagemXml M;
  const std::string Prefixo = AbreDocumento(M, Documento, "ReqCancelamentoNFSe.xsd");
  Resposta.XmlEnvio = AbreCabecalho(M)
                          .Campo("", "transacao", "false")
                          .Campo("", "Versao", "1")
                          .Fecha("", "Cabecalho")
                          .Abre("", "Lote")
                          .Abre("", "Nota")
                          .Campo("", "InscricaoMunicipalPrestador", SomenteDigitos(Emitente.InscMun))
                          .Campo("", "NumeroNota", Info.NumeroNFSe)
                          .Campo("", "CodigoVerificacao", Info.CodigoVerificacao)
                          .Campo("", "MotivoCancelamento", Info.MotivoCancelamento)
                          .Fecha("", "Nota")
                          .Fecha("", "Lote")
                          .Fecha(Prefixo, Documento.DocElemento)
                          .Xml();
}

void TVEZuNFSeProviderISSDSF::PreparaConsultaSeqRps(TNFSeConsultarSeqRpsResponse& Resposta) {
  const TEmitenteConfNFSe& Emitente = Componente().Configuracoes().Geral().Emitente;
  if (Emitente.InscMun.empty()) AdicionaErro(Resposta, TMensagemNFSe::msgSemInscMun);
  if (Emitente.CNPJ.empty()) AdicionaErro(Resposta, TMensagemNFSe::msgSemCnpj);
  if (Resposta.Erros.Count() > 0) return;
  const TDocElement& Documento = PegaConfigMsgDados().ConsultarSeqRps;
  TMensagemXml M;
  const std::string Prefixo = AbreDocumento(M, Documento, "ConsultaSeqRps.xsd");
  Resposta.XmlEnvio = M.Abre("", "Cabecalho")
                          .Campo("", "CodCid", CodigoCidade())
                          .Campo("", "IMPrestador", Emitente.InscMun)
                          .Campo("", "CPFCNPJRemetente", CaracteresCpfCnpj(Emitente.CNPJ))
                          .Campo("", "Versao", "1")
                          .Fecha("", "Cabecalho")
                          .Fecha(Prefixo, Documento.DocElemento)
                          .Xml();
}

// Replies.

void TVEZuNFSeProviderISSDSF::LeMensagensRetorno(TElementoXml Elemento,
                                                 TNFSeWebserviceResponse& Resposta) {
  if (!Elemento) return;
  const auto Le = [&](const char* Lista, const char* Tag, TNFSeEventoCollection& Destino,
                      bool ComCorrecao) {
    const TElementoXml Grupo = Elemento.FilhoLocal(Lista);
    for (const TElementoXml& Mensagem : (Grupo ? Grupo : Elemento).Filhos(Tag)) {
      const std::string Codigo = Texto(Mensagem, "Codigo");
      std::string Descricao = Texto(Mensagem, "Descricao");
      if (Descricao.empty()) Descricao = Utf8::Apara(Mensagem.Texto());
      if (Codigo.empty() && Descricao.empty()) continue;
      TNFSeEventoCollectionItem& Item = Destino.AdicionaItem();
      Item.Codigo = Codigo;
      Item.Descricao = Descricao;
      const TElementoXml Chave = Mensagem.FilhoLocal("ChaveRPS");
      if (ComCorrecao && Chave) Item.Correcao = "RPS " + Texto(Chave, "NumeroRPS");
    }
  };
  Le("Erros", "Erro", Resposta.Erros, true);
  Le("Alertas", "Alerta", Resposta.Alertas, false);
}

std::string TVEZuNFSeProviderISSDSF::LeNumeroNFe(TElementoXml Nota) {
  return Texto(Nota.FilhoLocal("ChaveNFe"), "NumeroNFe");
}

std::string TVEZuNFSeProviderISSDSF::LeNumeroRps(TElementoXml Nota) {
  return Texto(Nota.FilhoLocal("ChaveRPS"), "NumeroRPS");
}

void TVEZuNFSeProviderISSDSF::CarregaNotas(TElementoXml Lista, TNFSeWebserviceResponse& Resposta,
                                           bool SoChaves) {
  const std::vector<TElementoXml> Notas = Lista.Filhos("Nota");
  if (Notas.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
    return;
  }
  TNotasFiscais& Lidas = Componente().NotasFiscais();
  for (const TElementoXml& No : Notas) {
    std::string Rps = LeNumeroRps(No), NFSe = LeNumeroNFe(No);
    if (!SoChaves && Rps.empty()) Rps = Texto(No, "NumeroRPS");
    if (!SoChaves && NFSe.empty()) NFSe = Texto(No, "NumeroNota");
    TNotaFiscal* Nota = Rps.empty() ? nullptr : Lidas.BuscaPorNumeroRps(Rps);
    if (!Nota && !NFSe.empty()) Nota = Lidas.BuscaPorNumeroNFSe(NFSe);
    SalvaArquivoNFSe(CarregaNotaXml(Nota, No.XmlExterno()));
  }
}

void TVEZuNFSeProviderISSDSF::TrataRetornoEmite(TNFSeEmiteResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    const TElementoXml Retorno = ElementoRetorno(Doc->Raiz(), "RetornoEnvioLoteRPS", true);
    Resposta.Sucesso = false;
    if (!Retorno) return;
    LeMensagensRetorno(Retorno, Resposta);
    if (const TElementoXml Cabecalho = Retorno.FilhoLocal("Cabecalho")) {
      Resposta.Protocolo = Texto(Cabecalho, "NumeroLote");
      LeMensagensRetorno(Cabecalho, Resposta);
    }
    Resposta.Sucesso = SemMensagens(Resposta);
    const TElementoXml Chave = Retorno.FilhoLocal("ChavesNFSeRPS").FilhoLocal("ChaveNFSeRPS");
    if (!Chave) return;
    const TElementoXml Rps = Chave.FilhoLocal("ChaveRPS");
    Resposta.NumeroRps = Texto(Rps, "NumeroRPS");
    const TElementoXml NFe = Chave.FilhoLocal("ChaveNFe");
    Resposta.NumeroNota = Texto(NFe, "NumeroNFe");
    Resposta.CodigoVerificacao = Texto(NFe, "CodigoVerificacao");
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderISSDSF::TrataRetornoConsultaLoteRps(
    TNFSeConsultaLoteRpsResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    const TElementoXml Retorno = ElementoRetorno(Doc->Raiz(), "RetornoConsultaLote");
    Resposta.Sucesso = false;
    if (!Retorno) {
      AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
      return;
    }
    LeMensagensRetorno(Retorno, Resposta);
    if (const TElementoXml Cabecalho = Retorno.FilhoLocal("Cabecalho")) {
      LeMensagensRetorno(Cabecalho, Resposta);
      Resposta.Protocolo = Texto(Cabecalho, "NumeroLote");
      const auto Data = LeConteudoTipado("DataEnvioLote", Texto(Cabecalho, "DataEnvioLote"),
                                         tcxDataHora);
      Resposta.Data = std::get<TDataHoraCampoXml>(Data).Valor;
    }
    Resposta.Sucesso = SemMensagens(Resposta);
    const TElementoXml Lista = Retorno.FilhoLocal("ListaNFSe");
    if (!Lista) return;
    const std::vector<TElementoXml> Consultas = Lista.Filhos("ConsultaNFSe");
    if (Consultas.empty()) {
      AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
      return;
    }
    for (const TElementoXml& No : Consultas) {
      TNFSeResumoCollectionItem& Resumo = Resposta.Resumos.AdicionaItem();
      Resumo.NumeroNota = Texto(No, "NumeroNFe");
      Resumo.CodigoVerificacao = Texto(No, "CodigoVerificacao");
      Resumo.NumeroRps = Texto(No, "NumeroRPS");
      Resumo.SerieRps = Texto(No, "SerieRPS");
      Resumo.Link = Texto(No, "URLNotaFiscal");
      TrocaTodos(Resumo.Link, "&amp;", "&");
      Resposta.NumeroNota = Resumo.NumeroNota;
      Resposta.NumeroRps = Resumo.NumeroRps;
    }
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderISSDSF::TrataRetornoConsultaNFSeporRps(
    TNFSeConsultaNFSeporRpsResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    const TElementoXml Retorno = ElementoRetorno(Doc->Raiz(), "RetornoConsultaNFSeRPS");
    Resposta.Sucesso = false;
    if (!Retorno) return;
    LeMensagensRetorno(Retorno, Resposta);
    Resposta.Sucesso = SemMensagens(Resposta);
    if (const TElementoXml Lista = Retorno.FilhoLocal("NotasConsultadas"))
      CarregaNotas(Lista, Resposta, false);
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderISSDSF::TrataRetornoConsultaNFSeporPeriodo(
    TNFSeConsultaNFSeResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    const TElementoXml Retorno = ElementoRetorno(Doc->Raiz(), "RetornoConsultaNotas");
    Resposta.Sucesso = false;
    if (!Retorno) return;
    LeMensagensRetorno(Retorno, Resposta);
    Resposta.Sucesso = SemMensagens(Resposta);
    if (const TElementoXml Lista = Retorno.FilhoLocal("Notas")) CarregaNotas(Lista, Resposta, true);
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderISSDSF::TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    const TElementoXml Retorno = ElementoRetorno(Doc->Raiz(), "RetornoCancelamentoNFSe");
    Resposta.Sucesso = false;
    if (!Retorno) return;
    LeMensagensRetorno(Retorno, Resposta);
    LeMensagensRetorno(Retorno.FilhoLocal("Cabecalho"), Resposta);
    Resposta.Sucesso = SemMensagens(Resposta);
    const TElementoXml Lista = Retorno.FilhoLocal("NotasCanceladas");
    if (!Lista) return;
    const std::vector<TElementoXml> Notas = Lista.Filhos("Nota");
    if (Notas.empty()) {
      AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
      return;
    }
    TNotasFiscais& Lidas = Componente().NotasFiscais();
    for (const TElementoXml& No : Notas) {
      TNotaFiscal* Nota = No.FilhoLocal("NumeroNota")
                              ? Lidas.BuscaPorNumeroNFSe(Texto(No, "NumeroNota"))
                              : Lidas.BuscaPorNumeroRps(Texto(No, "NumeroRPS"));
      SalvaArquivoNFSe(CarregaNotaXml(Nota, No.XmlExterno()));
    }
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderISSDSF::TrataRetornoConsultaSeqRps(TNFSeConsultarSeqRpsResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    const TElementoXml Retorno = ElementoRetorno(Doc->Raiz(), "RetornoConsultaSeqRps");
    Resposta.Sucesso = false;
    if (!Retorno) return;
    LeMensagensRetorno(Retorno, Resposta);
    const TElementoXml Cabecalho = Retorno.FilhoLocal("Cabecalho");
    LeMensagensRetorno(Cabecalho, Resposta);
    Resposta.CodCid = Texto(Cabecalho, "CodCid");
    Resposta.IMPrestador = Texto(Cabecalho, "IMPrestador");
    Resposta.CPFCNPJRemetente = Texto(Cabecalho, "CPFCNPJRemetente");
    Resposta.NroUltimoRps = std::get<int32_t>(
        LeConteudoTipado("NroUltimoRps", Texto(Cabecalho, "NroUltimoRps"), tcxInteiro));
    Resposta.Sucesso = SemMensagens(Resposta);
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

// Web service.

std::string EnviaPelaLinha(TVEZuNFSeXWebservice& Servico, const TPerfilServicoWeb& Linha,
                           const std::string& Mensagem, const std::string& NameSpace) {
  Servico.MensagemOriginal = Mensagem;
  const std::string Prefixo = Linha.ElementoOperacao.substr(0, Linha.ElementoOperacao.find(':'));
  return Servico.ExecutaEnvio(Linha.SoapAction, "", EmbrulhaMensagemWS(Linha, "", Mensagem), Linha.TagsRetorno,
                              {AtributoNamespace(Prefixo, NameSpace)});
}

std::string AjustaRetornoISSDSF(const std::string& Corpo, bool SemPrefixos) {
  std::string T = SemDeclaracoesXml(DecodificaEntidadesNFSe(Corpo));
  T = RemoveEspacosEntreTags(T);
  for (const char* Quebra : {"\r", "\n", "\t", "&#xD;", "&#xd;", "&#13;", "&#10;", "&#xA;"})
    TrocaTodos(T, Quebra, "");
  return SemPrefixos ? RemovePrefixosPadrao(T) : T;
}

TVEZuNFSeXWebserviceISSDSF::TVEZuNFSeXWebserviceISSDSF(TVEZuNFSeX& Componente, std::string URL,
                                                       TOperacaoNFSe Operacao,
                                                       std::string NameSpace)
    : TVEZuNFSeXWebserviceSoap11(Componente, "text/xml", "POST", std::move(URL), Operacao),
      FNameSpace(std::move(NameSpace)) {}

std::string TVEZuNFSeXWebserviceISSDSF::Envia(TOperacaoNFSe Operacao,
                                              const std::string& Mensagem) {
  return EnviaPelaLinha(*this, LinhaISSDSF(Operacao), Mensagem, FNameSpace);
}

#define OPERACAO_ISSDSF(Nome, Operacao)                                              \
  std::string TVEZuNFSeXWebserviceISSDSF::Nome(const std::string&,                   \
                                               const std::string& Mensagem) {        \
    return Envia(TOperacaoNFSe::Operacao, Mensagem);                                 \
  }
OPERACAO_ISSDSF(Recepcionar, opRecepcionar)
OPERACAO_ISSDSF(RecepcionarSincrono, opRecepcionarSincrono)
OPERACAO_ISSDSF(TesteEnvio, opTesteEnvio)
OPERACAO_ISSDSF(ConsultarLote, opConsultarLote)
OPERACAO_ISSDSF(ConsultarNFSePorRps, opConsultarNFSeRps)
OPERACAO_ISSDSF(ConsultarNFSe, opConsultarNFSe)
OPERACAO_ISSDSF(Cancelar, opCancelarNFSe)
OPERACAO_ISSDSF(ConsultarSeqRps, opConsultarSeqRps)
#undef OPERACAO_ISSDSF

std::string TVEZuNFSeXWebserviceISSDSF::AjustaXmlRetorno(const std::string& Retorno) {
  return AjustaRetornoISSDSF(TVEZuNFSeXWebserviceSoap11::AjustaXmlRetorno(Retorno), true);
}

}  // namespace NFSe
