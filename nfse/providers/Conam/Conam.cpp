#include "nfse/providers/Conam/Conam.h"

#include <exception>
#include <functional>
#include <optional>

#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/NotasFiscais.h"
#include "nfse/core/VEZuNFSeX.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;

TPerfilProvedor MontaPerfil() {
  TPerfilProvedor P;
  TPerfilGeral& G = P.Geral;
  G.Identificador = "";
  G.QuebradeLinha = "\\\\";
  G.UseCertificateHTTP = false;
  G.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
  G.ConsultaNFSe = false;
  TVEZuNFSeXAutenticacao A;
  A.RequerCertificado = false;
  A.RequerLogin = true;
  G.Autenticacao = A;
  // The query by RPS has no request in this layout: not offered.
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarLoteAssincrono = S.ConsultarSituacao = S.ConsultarLote = S.ConsultarLinkNfse =
      S.CancelarNfse = true;
  G.ServicosDisponibilizados = S;
  P.Schemas.Validar = false;
  // By ordinal: waiting, processing, with error, with warning, with success.
  P.Conversoes = {{TTabelaConversao::tcSituacaoLoteRps,
                   {{1, "1"}, {5, "2"}, {2, "3"}, {4, "4"}, {3, "5"}}}};

  // "nfe:ws_nfe." and the operation around the message as child XML (the
  // link query's escaped in Xml_entrada); "nfe" is the plain word "NFe".
  P.SoHttps = true;
  P.Uris = {{"NFe", TFonteUri::fuConstante, "NFe"}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Transporte = TTransporteWS::twSoap11;
  Op.Forma.Envoltorios = {{"ws_nfe.{Op}", "nfe", "NFe", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Dados = {"", TConteudoParte::cpFilhoXml};
  Op.Acao = {TOrigemAcao::oaLiteral, "NFeaction/AWS_NFE.", "", true};
  Op.Linhas = {
      {.Servico = O::opRecepcionar, .Op = "PROCESSARPS", .Caminho = {"Sdt_processarpsout"}},
      {.Servico = O::opConsultarSituacao,
       .Op = "CONSULTAPROTOCOLO",
       .Caminho = {"Sdt_consultaprotocoloout"}},
      {.Servico = O::opConsultarLote,
       .Op = "CONSULTANOTASPROTOCOLO",
       .Caminho = {"Sdt_consultanotasprotocoloout"}},
      {.Servico = O::opConsultarLinkNFSe,
       .Op = "IMPRESSAOLINKNFSE",
       .Dados = "Xml_entrada",
       .Conteudo = TConteudoParte::cpEscapado,
       .Caminho = {"Xml_saida", "SDT_IMPRESSAO_OUT"}},
      {.Servico = O::opCancelarNFSe,
       .Op = "CANCELANOTAELETRONICA",
       .Caminho = {"Sdt_retornocancelanfe"}}};
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml(),
                     PassoRemoveEspacosEntreTags(), PassoLimpaQuebrasDeLinha(),
                     PassoRemovePrefixosPadrao(),   PassoEscapaEComercial()};
  return P;
}

std::string Elemento(const char* Nome, const std::string& Valor) {
  return "<" + std::string(Nome) + ">" + EscapaConteudoXml(Valor) + "</" + Nome + ">";
}

}  // namespace

const TPerfilProvedor& PerfilConam() {
  static const TPerfilProvedor Perfil = MontaPerfil();
  return Perfil;
}

std::string TVEZuNFSeProviderConam::TextoValor(double Valor, char Separador) {
  std::string Texto = FormataDecimalXml(Valor, 2, Separador);
  const size_t Zero = Texto.starts_with('-') ? 1 : 0;
  if (Texto.size() > Zero + 1 && Texto[Zero] == '0' && Texto[Zero + 1] == Separador)
    Texto.erase(Zero, 1);
  return Texto;
}

std::string TVEZuNFSeProviderConam::DescreveSituacaoLoteRps(TSituacaoLoteRps Valor) {
  switch (static_cast<int>(Valor)) {
    case 1: return "Aguardando Processamento";
    case 2: return "Lote Processado com Erro";
    case 3: return "Lote Processado com Sucesso";
    case 4: return "Lote Processado com Aviso";
    case 5: return "Em Processamento";
    default: return "";
  }
}

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderConam::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_Conam>(NFSe, this);
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderConam::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_Conam>(NFSe, this);
}

std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeProviderConam::CriaServicoWeb(
    TOperacaoNFSe Servico) {
  return CriaServicoWebDoPerfil(Servico);
}

std::string TVEZuNFSeProviderConam::TrocaRaizRps(const std::string& Xml) {
  return "<Reg20Item>" + ExtraiConteudoTagNFSe(Xml, "Reg20Item", false, true) + "</Reg20Item>";
}

// Requests.

std::string TVEZuNFSeProviderConam::Login(const std::string& Versao) const {
  const TEmitenteConfNFSe& E = Componente().Configuracoes().Geral().Emitente;
  return "<Login>" + Elemento("CodigoUsuario", E.WSUser) +
         Elemento("CodigoContribuinte", E.WSSenha) + Versao + "</Login>";
}

bool TVEZuNFSeProviderConam::ConfereLogin(TNFSeWebserviceResponse& Resposta) {
  const TEmitenteConfNFSe& E = Componente().Configuracoes().Geral().Emitente;
  if (E.WSUser.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemWSUser);
    return false;
  }
  if (E.WSSenha.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemWSSenha);
    return false;
  }
  return true;
}

void TVEZuNFSeProviderConam::GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta,
                                               TNFSeParamsResponse& Params) {
  if (!ConfereLogin(Resposta)) return;
  TNotasFiscais& Notas = Componente().NotasFiscais();
  const TNFSe& Primeira = Notas.PegaItem(0).NFSe;
  TDateTime D1 = Primeira.DataEmissao, D2 = D1;
  int Tributos = 0;
  double Servicos = 0, Deducoes = 0, Iss = 0, Retido = 0, Federais = 0;
  for (size_t I = 0; I < Notas.Count(); ++I) {
    const TNFSe& N = Notas.PegaItem(I).NFSe;
    const TValores& V = N.Servico.Valores;
    D1 = std::min(D1, N.DataEmissao);
    D2 = std::max(D2, N.DataEmissao);
    for (double Aliquota :
         {V.AliquotaPis, V.AliquotaCofins, V.AliquotaCsll, V.AliquotaInss, V.AliquotaIr})
      if (Aliquota > 0) ++Tributos;
    Servicos += V.ValorServicos;
    Deducoes += V.ValorDeducoes;
    Iss += V.ValorIss;
    Retido += V.ValorIssRetido;
    Federais += V.ValorIr + V.ValorCofins + V.ValorPis + V.ValorInss + V.ValorCsll;
  }

  // The first note's regime decides the batch's.
  std::string Tributacao;
  if (Primeira.OptanteSimplesNacional == TnfseSimNao::snSim) {
    Tributacao = "<TipoTrib>4</TipoTrib><DtAdeSN>" +
                 FormatDateTime("dd/mm/yyyy", Primeira.DataOptanteSimplesNacional) +
                 "</DtAdeSN><AlqIssSN_IP>" +
                 TextoValor(Primeira.Servico.Valores.AliquotaSN, ',') + "</AlqIssSN_IP>";
  } else {
    using X = TnfseExigibilidadeISS;
    switch (Primeira.Servico.ExigibilidadeISS) {
      case X::exiExigivel: Tributacao = "<TipoTrib>1</TipoTrib>"; break;
      case X::exiNaoIncidencia:
      case X::exiIsencao:
      case X::exiImunidade: Tributacao = "<TipoTrib>2</TipoTrib>"; break;
      case X::exiSuspensaDecisaoJudicial:
      case X::exiSuspensaProcessoAdministrativo: Tributacao = "<TipoTrib>3</TipoTrib>"; break;
      case X::exiExportacao: Tributacao = "<TipoTrib>5</TipoTrib>"; break;
      default: break;
    }
  }
  const std::string Totais =
      "<Reg90><QtdRegNormal>" + std::to_string(Notas.Count()) + "</QtdRegNormal><ValorNFS>" +
      TextoValor(Servicos, ',') + "</ValorNFS><ValorISS>" + TextoValor(Iss, ',') +
      "</ValorISS><ValorDed>" + TextoValor(Deducoes, ',') + "</ValorDed><ValorIssRetTom>" +
      TextoValor(Retido, ',') + "</ValorIssRetTom><QtdReg30>" + std::to_string(Tributos) +
      "</QtdReg30><ValorTributos>" + TextoValor(Federais, ',') + "</ValorTributos></Reg90>";
  const std::string& Cnpj = Componente().Configuracoes().Geral().Emitente.CNPJ;
  Resposta.XmlEnvio = "<Sdt_processarpsin>" + Login() + "<SDTRPS><Ano>" +
                      FormatDateTime("yyyy", D1) + "</Ano><Mes>" + FormatDateTime("mm", D1) +
                      "</Mes>" + Elemento("CPFCNPJ", Cnpj) + "<DTIni>" +
                      FormatDateTime("dd/mm/yyyy", D1) + "</DTIni><DTFin>" +
                      FormatDateTime("dd/mm/yyyy", D2) + "</DTFin>" + Tributacao +
                      "<Versao>2.00</Versao><Reg20>" + Params.Xml + "</Reg20>" + Totais +
                      "</SDTRPS></Sdt_processarpsin>";
}

void TVEZuNFSeProviderConam::PreparaConsultaSituacao(TNFSeConsultaSituacaoResponse& Resposta) {
  if (Resposta.Protocolo.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemProtocolo);
    return;
  }
  if (!ConfereLogin(Resposta)) return;
  Resposta.XmlEnvio = "<Sdt_consultaprotocoloin>" + Elemento("Protocolo", Resposta.Protocolo) +
                      Login() + "</Sdt_consultaprotocoloin>";
}

void TVEZuNFSeProviderConam::PreparaConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) {
  if (Resposta.Protocolo.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemProtocolo);
    return;
  }
  if (!ConfereLogin(Resposta)) return;
  Resposta.XmlEnvio = "<Sdt_consultanotasprotocoloin>" +
                      Elemento("Protocolo", Resposta.Protocolo) + Login() +
                      "</Sdt_consultanotasprotocoloin>";
}

void TVEZuNFSeProviderConam::PreparaConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& Resposta) {
  const TInfConsultaLinkNFSe& Info = Resposta.InfConsultaLinkNFSe();
  const struct {
    bool Falta;
    TMensagemNFSe Mensagem;
  } Conferencias[] = {{Info.Competencia == 0, TMensagemNFSe::msgSemCompetencia},
                      {Info.NumeroNFSe.empty(), TMensagemNFSe::msgSemNumeroNFSe},
                      {Info.SerieNFSe.empty(), TMensagemNFSe::msgSemSerieNFSe},
                      {Info.NumeroRps == 0, TMensagemNFSe::msgSemNumeroRps},
                      {Info.SerieRps.empty(), TMensagemNFSe::msgSemSerieRps}};
  for (const auto& C : Conferencias)
    if (C.Falta) {
      AdicionaErro(Resposta, C.Mensagem);
      return;
    }
  if (!ConfereLogin(Resposta)) return;
  const TDataDecomposta Competencia = DecodeDate(Info.Competencia);
  Resposta.XmlEnvio = "<SDT_IMPRESSAO_IN>" + Login("<Versao>2.00</Versao>") +
                      "<Nota><Competencia_Mes>" + std::to_string(Competencia.Mes) +
                      "</Competencia_Mes><Competencia_Ano>" + std::to_string(Competencia.Ano) +
                      "</Competencia_Ano>" + Elemento("RPS_Serie", Info.SerieRps) +
                      "<RPS_Numero>" + std::to_string(Info.NumeroRps) + "</RPS_Numero>" +
                      Elemento("Nota_Serie", Info.SerieNFSe) +
                      Elemento("Nota_Numero", Info.NumeroNFSe) + "</Nota></SDT_IMPRESSAO_IN>";
}

void TVEZuNFSeProviderConam::PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  const TInfCancelamento& Info = Resposta.InfCancelamento();
  const struct {
    bool Falta;
    TMensagemNFSe Mensagem;
  } Conferencias[] = {{Info.NumeroNFSe.empty(), TMensagemNFSe::msgSemNumeroNFSe},
                      {Info.SerieNFSe.empty(), TMensagemNFSe::msgSemSerieNFSe},
                      {Info.NumeroRps == 0, TMensagemNFSe::msgSemNumeroRps},
                      {Info.SerieRps.empty(), TMensagemNFSe::msgSemSerieRps},
                      {Info.ValorNFSe == 0, TMensagemNFSe::msgSemValorNFSe},
                      {Info.MotivoCancelamento.empty(), TMensagemNFSe::msgSemMotivoCancelamento}};
  for (const auto& C : Conferencias)
    if (C.Falta) {
      AdicionaErro(Resposta, C.Mensagem);
      return;
    }
  if (!ConfereLogin(Resposta)) return;
  Resposta.XmlEnvio =
      "<Sdt_cancelanfe>" + Login() + "<Nota>" + Elemento("SerieNota", Info.SerieNFSe) +
      Elemento("NumeroNota", Info.NumeroNFSe) + Elemento("SerieRPS", Info.SerieRps) +
      "<NumeroRps>" + std::to_string(Info.NumeroRps) + "</NumeroRps><ValorNota>" +
      TextoValor(Info.ValorNFSe, '.') + "</ValorNota>" +
      Elemento("MotivoCancelamento", Info.MotivoCancelamento) +
      "<PodeCancelarGuia>S</PodeCancelarGuia></Nota></Sdt_cancelanfe>";
}

// Replies.

void TVEZuNFSeProviderConam::LeMensagensRetorno(TElementoXml No,
                                                TNFSeWebserviceResponse& Resposta,
                                                const std::string& Lista,
                                                const std::string& Grupo) {
  TElementoXml Base = No.FilhoLocal(Lista);
  if (!Base) Base = No;
  for (const TElementoXml& Mensagem : Base.Filhos(Grupo)) {
    const std::string Id = TextoDoFilho(Mensagem, "Id");
    const std::string Descricao = TextoDoFilho(Mensagem, "Description");
    if (Id == "OK" || Id == "EXITO") continue;
    TNFSeEventoCollectionItem& Item =
        Id == "Arquivo Aceito" ? Resposta.Alertas.AdicionaItem() : Resposta.Erros.AdicionaItem();
    Item.Codigo = Id;
    Item.Descricao = Descricao;
  }
}

void TVEZuNFSeProviderConam::TrataRetorno(TNFSeWebserviceResponse& Resposta,
                                          const std::function<void(TElementoXml)>& Le) {
  Resposta.Sucesso = false;
  try {
    const std::optional<TArvoreXml> Doc = NFSe::LeRetorno(Resposta);
    if (!Doc) return;
    Le(Doc->Raiz());
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderConam::LeMensagensEProtocolo(TElementoXml Raiz,
                                                   TNFSeWebserviceResponse& Resposta,
                                                   const char* Protocolo) {
  LeMensagensRetorno(Raiz, Resposta, "Messages", "Message");
  Resposta.Sucesso = Resposta.Erros.Count() == 0;
  if (Protocolo) Resposta.Protocolo = TextoDoFilho(Raiz, Protocolo);
}

void TVEZuNFSeProviderConam::TrataRetornoEmite(TNFSeEmiteResponse& Resposta) {
  TrataRetorno(Resposta, [&](TElementoXml Raiz) {
    LeMensagensEProtocolo(Raiz, Resposta, "Protocolo");
  });
}

void TVEZuNFSeProviderConam::TrataRetornoConsultaSituacao(
    TNFSeConsultaSituacaoResponse& Resposta) {
  TrataRetorno(Resposta, [&](TElementoXml Raiz) {
    LeMensagensEProtocolo(Raiz, Resposta, "PrtCSerRps");
    Resposta.Situacao = TextoDoFilho(Raiz, "PrtXSts");
    bool Ok = false;
    Resposta.DescSituacao =
        DescreveSituacaoLoteRps(DecodificaSituacaoLoteRps(Ok, Resposta.Situacao));
  });
}

void TVEZuNFSeProviderConam::TrataRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) {
  TrataRetorno(Resposta, [&](TElementoXml Raiz) {
    LeMensagensEProtocolo(Raiz, Resposta, nullptr);
    const TElementoXml Lista = Raiz.FilhoLocal("XML_Notas");
    if (!Lista) return;
    const std::vector<TElementoXml> Notas = Lista.Filhos("Reg20");
    if (Notas.empty()) {
      AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
      Resposta.Sucesso = false;
      return;
    }
    for (const TElementoXml& Reg20 : Notas) {
      const std::string Rps = TextoDoFilho(Reg20.FilhoLocal("Reg20Item"), "NumRps");
      if (Rps.empty()) continue;
      TNotaFiscal& Nota = CarregaNotaXml(Componente().NotasFiscais().BuscaPorNumeroRps(Rps),
                                         Reg20.XmlExterno());
      TNFSeResumoCollectionItem& Resumo = Resposta.Resumos.AdicionaItem();
      Resumo.NumeroNota = Nota.NFSe.Numero;
      Resumo.Data = Nota.NFSe.DataEmissao;
      Resumo.Link = Nota.NFSe.Link;
      Resumo.CodigoVerificacao = Nota.NFSe.CodigoVerificacao;
      Resumo.Situacao = std::to_string(Nota.NFSe.Situacao);
      SalvaArquivoNFSe(Nota);
    }
  });
}

void TVEZuNFSeProviderConam::TrataRetornoConsultaLinkNFSe(
    TNFSeConsultaLinkNFSeResponse& Resposta) {
  TrataRetorno(Resposta, [&](TElementoXml Raiz) {
    Resposta.Sucesso = Utf8::IguaisSemCaixa(TextoDoFilho(Raiz, "Sucesso"), "true");
    if (!Resposta.Sucesso) {
      LeMensagensRetorno(Raiz, Resposta, "Messages", "Message");
      return;
    }
    const TElementoXml Lista = Raiz.FilhoLocal("Lista_Notas");
    if (!Lista) return;
    const std::vector<TElementoXml> Notas = Lista.Filhos("Nota");
    if (Notas.empty()) {
      AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
      Resposta.Sucesso = false;
      return;
    }
    Resposta.Link = TextoDoFilho(Notas.front(), "LinkImpressao");
  });
}

void TVEZuNFSeProviderConam::TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  TrataRetorno(Resposta, [&](TElementoXml Raiz) {
    LeMensagensEProtocolo(Raiz, Resposta, "PrtCSerRps");
  });
}

}  // namespace NFSe
