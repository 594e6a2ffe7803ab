/*
 * Turns notes, queries and cancellations into Conam's request documents and reads the replies back
 * into the response objects. The profile decides which services are offered and how each message
 * is wrapped, and the web service is built from it. The methods that prepare a request check their
 * input first: a missing piece becomes an error and XmlEnvio is left alone. The methods that treat
 * a reply pass a lambda to TrataRetorno, which parses the document and catches what goes wrong in
 * reading. The component's list of notes is shared state: the emission sums it up and the batch
 * query loads notes into it.
 */
#include "nfse/providers/Conam/Conam.h"

#include <exception>
#include <functional>
#include <optional>

#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/NotasFiscais.h"
#include "nfse/core/VEZuNFSeX.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;

// Describes the provider as data: what it offers, how codes translate, how a message is wrapped
// and how a reply is tidied before parsing. PerfilConam calls it once and keeps the result.
TPerfilProvedor MontaPerfil() {
  TPerfilProvedor P;
  TPerfilGeral& G = P.Geral;
  G.Identificador = "";
  // In memory this is two backslashes. TNFSeW_Conam::GeraXml takes the configured mark and puts it
  // wherever a description or a deduction's reason has a semicolon.
  G.QuebradeLinha = "\\\\";
  G.UseCertificateHTTP = false;
  // An asynchronous batch is answered with a protocol, not with the notes. TrataRetornoEmite
  // stores it, and the situation and batch queries refuse to build a request without one.
  G.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
  G.ConsultaNFSe = false;
  // Access goes by the Login block inside each message, not by a certificate, which is why
  // ConfereLogin runs before any request is written.
  TVEZuNFSeXAutenticacao A;
  A.RequerCertificado = false;
  A.RequerLogin = true;
  G.Autenticacao = A;
  // The query by RPS has no request in this layout: not offered.
  TVEZuNFSeXServicosDispobilizados S;
  // Each service switched on here needs its row in Op.Linhas below, and the five rows there match
  // these five flags. Change the two together.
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
  // One row per offered operation. The reply methods look for their fields directly under the root
  // they are given, so Caminho has to lead to the element holding them. The link query differs
  // from the rest: its request travels as escaped text, and its answer lies one level deeper.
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
  // The order matters. Decoding entities first turns escaped markup into real tags, which the
  // steps on tags and prefixes then work on. Decoding can also leave a bare "&" in a text, which
  // XML does not allow, so ampersands are escaped last; done before the decoding, that escape
  // would be undone.
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml(),
                     PassoRemoveEspacosEntreTags(), PassoLimpaQuebrasDeLinha(),
                     PassoRemovePrefixosPadrao(),   PassoEscapaEComercial()};
  return P;
}

}  // namespace

const TPerfilProvedor& PerfilConam() {
  // A static local is built at the first call, once even with several threads, and the reference
  // stays valid until the program ends.
  static const TPerfilProvedor Perfil = MontaPerfil();
  return Perfil;
}

std::string TVEZuNFSeProviderConam::TextoValor(double Valor, char Separador) {
  // The zero is dropped when it is the whole integer part, after an optional minus sign: 0.5 gives
  // ",50", -0.5 gives "-,50" and 0 gives ",00", while 10 stays "10,00" because its first digit is
  // not a zero.
  std::string Texto = FormataDecimalXml(Valor, 2, Separador);
  const size_t Zero = Texto.starts_with('-') ? 1 : 0;
  if (Texto.size() > Zero + 1 && Texto[Zero] == '0' && Texto[Zero + 1] == Separador)
    Texto.erase(Zero, 1);
  return Texto;
}

std::string TVEZuNFSeProviderConam::DescreveSituacaoLoteRps(TSituacaoLoteRps Valor) {
  using M = TMensagemNFSe;
  // The keys are the enum's ordinals, not the codes on the wire, and the two differ. By the table
  // in MontaPerfil the code "3" is ordinal 2, processed with error, and "5" is ordinal 3,
  // processed with success. Reordering the enum would shift both tables.
  return DescricaoSituacao(static_cast<int>(Valor), {{1, M::sitAguardandoProcessamento},
                                                     {2, M::sitLoteProcessadoErro},
                                                     {3, M::sitLoteProcessadoSucesso},
                                                     {4, M::sitLoteProcessadoAviso},
                                                     {5, M::sitEmProcessamento}});
}

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderConam::CriaEscritor(TNFSe& NFSe) {
  // The writer gets this provider so that it can ask for the configured line break mark while it
  // builds the note.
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
  // GeraMsgDadosEmite puts the notes side by side inside a single Reg20, so each one has to arrive
  // as a bare Reg20Item, without whatever surrounded it.
  return ElementoSemAtributos(Xml, "Reg20Item");
}

// Requests.

void TVEZuNFSeProviderConam::Login(TMensagemXml& M, bool ComVersao) const {
  const TEmitenteConfNFSe& E = Componente().Configuracoes().Geral().Emitente;
  // The contributor code comes from the WSSenha setting, so that is where the configuration must
  // hold it, and an empty one is reported as a missing password.
  M.Abre("", "Login").Campo("", "CodigoUsuario", E.WSUser).Campo("", "CodigoContribuinte", E.WSSenha);
  // The link query is the one caller that asks for the version here. The batch carries its own
  // Versao field inside SDTRPS, and the other requests have none.
  if (ComVersao) M.Campo("", "Versao", "2.00");
  M.Fecha("", "Login");
}

bool TVEZuNFSeProviderConam::ConfereLogin(TNFSeWebserviceResponse& Resposta) {
  const TEmitenteConfNFSe& E = Componente().Configuracoes().Geral().Emitente;
  // The check stops at the first gap: with both settings empty, the user alone is reported.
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
  // The batch is written in two passes: the loop gathers the period and the totals from all the
  // notes, then the document is built around them. The list must hold at least one note, because
  // the first is read before the loop.
  if (!ConfereLogin(Resposta)) return;
  TNotasFiscais& Notas = Componente().NotasFiscais();
  const TNFSe& Primeira = Notas.PegaItem(0).NFSe;
  // Both ends of the period start from the first note and not from zero, as a zero date would win
  // every minimum. Notes of the 5th, 3rd and 9th give D1 the 3rd and D2 the 9th.
  TDateTime D1 = Primeira.DataEmissao, D2 = D1;
  int Tributos = 0;
  double Servicos = 0, Deducoes = 0, Iss = 0, Retido = 0, Federais = 0;
  for (size_t I = 0; I < Notas.Count(); ++I) {
    const TNFSe& N = Notas.PegaItem(I).NFSe;
    const TValores& V = N.Servico.Valores;
    D1 = std::min(D1, N.DataEmissao);
    D2 = std::max(D2, N.DataEmissao);
    // Counts the Reg30Item entries of the whole batch, by the same test of a positive rate that
    // TNFSeW_Conam::GeraReg30 uses. Two notes with PIS and COFINS each give 4. If one test
    // changes, the other must follow, or QtdReg30 will not match the entries sent.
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
  const std::string& Cnpj = Componente().Configuracoes().Geral().Emitente.CNPJ;
  TMensagemXml M;
  M.Abre("", "Sdt_processarpsin");
  Login(M);
  // Year and month are those of the earliest note: a batch from 30 April to 2 May is declared
  // under April, with DTFin in May.
  M.Abre("", "SDTRPS")
      .Campo("", "Ano", FormatDateTime("yyyy", D1))
      .Campo("", "Mes", FormatDateTime("mm", D1))
      .Campo("", "CPFCNPJ", Cnpj)
      .Campo("", "DTIni", FormatDateTime("dd/mm/yyyy", D1))
      .Campo("", "DTFin", FormatDateTime("dd/mm/yyyy", D2));
  // Simples Nacional is looked at before the enforceability of the ISS, so an opting provider is
  // sent as type 4 whatever the first note's enforceability says. Only this type carries the
  // adhesion date and the rate.
  if (Primeira.OptanteSimplesNacional == TnfseSimNao::snSim) {
    M.Campo("", "TipoTrib", "4")
        .Campo("", "DtAdeSN", FormatDateTime("dd/mm/yyyy", Primeira.DataOptanteSimplesNacional))
        .Campo("", "AlqIssSN_IP", TextoValor(Primeira.Servico.Valores.AliquotaSN, ','));
  } else {
    using X = TnfseExigibilidadeISS;
    // Several enforceabilities share a type: non-incidence, exemption and immunity are 2, and both
    // kinds of suspension are 3. A value outside these cases writes no TipoTrib at all.
    switch (Primeira.Servico.ExigibilidadeISS) {
      case X::exiExigivel: M.Campo("", "TipoTrib", "1"); break;
      case X::exiNaoIncidencia:
      case X::exiIsencao:
      case X::exiImunidade: M.Campo("", "TipoTrib", "2"); break;
      case X::exiSuspensaDecisaoJudicial:
      case X::exiSuspensaProcessoAdministrativo: M.Campo("", "TipoTrib", "3"); break;
      case X::exiExportacao: M.Campo("", "TipoTrib", "5"); break;
      default: break;
    }
  }
  // Params.Xml already holds the notes as markup, so it goes in through Pronto and not as the text
  // of a field. Reg90 then closes the batch with the totals from the loop, the amounts with a
  // comma: services of 100.50 and 20.25 give "120,75".
  Resposta.XmlEnvio = M.Campo("", "Versao", "2.00")
                          .Abre("", "Reg20")
                          .Pronto(Params.Xml)
                          .Fecha("", "Reg20")
                          .Abre("", "Reg90")
                          .Campo("", "QtdRegNormal", std::to_string(Notas.Count()))
                          .Campo("", "ValorNFS", TextoValor(Servicos, ','))
                          .Campo("", "ValorISS", TextoValor(Iss, ','))
                          .Campo("", "ValorDed", TextoValor(Deducoes, ','))
                          .Campo("", "ValorIssRetTom", TextoValor(Retido, ','))
                          .Campo("", "QtdReg30", std::to_string(Tributos))
                          .Campo("", "ValorTributos", TextoValor(Federais, ','))
                          .Fecha("", "Reg90")
                          .Fecha("", "SDTRPS")
                          .Fecha("", "Sdt_processarpsin")
                          .Xml();
}

void TVEZuNFSeProviderConam::PreparaConsultaSituacao(TNFSeConsultaSituacaoResponse& Resposta) {
  if (Resposta.Protocolo.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemProtocolo);
    return;
  }
  if (!ConfereLogin(Resposta)) return;
  TMensagemXml M;
  // The protocol comes before the Login block here and in the batch query, whereas the batch, the
  // link query and the cancellation open with Login.
  M.Abre("", "Sdt_consultaprotocoloin").Campo("", "Protocolo", Resposta.Protocolo);
  Login(M);
  Resposta.XmlEnvio = M.Fecha("", "Sdt_consultaprotocoloin").Xml();
}

void TVEZuNFSeProviderConam::PreparaConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) {
  if (Resposta.Protocolo.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemProtocolo);
    return;
  }
  if (!ConfereLogin(Resposta)) return;
  TMensagemXml M;
  // Same content as the situation query under another root element, which has to fit the operation
  // in the profile's row.
  M.Abre("", "Sdt_consultanotasprotocoloin").Campo("", "Protocolo", Resposta.Protocolo);
  Login(M);
  Resposta.XmlEnvio = M.Fecha("", "Sdt_consultanotasprotocoloin").Xml();
}

void TVEZuNFSeProviderConam::PreparaConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& Resposta) {
  const TInfConsultaLinkNFSe& Info = Resposta.InfConsultaLinkNFSe();
  // All the conditions are worked out when the table is built, and the loop reports the first that
  // holds. The order of the rows therefore decides which error the caller sees, and further gaps
  // show up one call at a time.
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
  // Month and year go out as plain numbers: May is "5" here, not the "05" that the batch writes in
  // its Mes field.
  const TDataDecomposta Competencia = DecodeDate(Info.Competencia);
  TMensagemXml M;
  M.Abre("", "SDT_IMPRESSAO_IN");
  Login(M, true);
  Resposta.XmlEnvio = M.Abre("", "Nota")
                          .Campo("", "Competencia_Mes", std::to_string(Competencia.Mes))
                          .Campo("", "Competencia_Ano", std::to_string(Competencia.Ano))
                          .Campo("", "RPS_Serie", Info.SerieRps)
                          .Campo("", "RPS_Numero", std::to_string(Info.NumeroRps))
                          .Campo("", "Nota_Serie", Info.SerieNFSe)
                          .Campo("", "Nota_Numero", Info.NumeroNFSe)
                          .Fecha("", "Nota")
                          .Fecha("", "SDT_IMPRESSAO_IN")
                          .Xml();
}

void TVEZuNFSeProviderConam::PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  const TInfCancelamento& Info = Resposta.InfCancelamento();
  // Works like the table of the link query, with the note's amount and the reason also required.
  // An amount of exactly zero counts as not given.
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
  TMensagemXml M;
  M.Abre("", "Sdt_cancelanfe");
  Login(M);
  // The amount uses a point here, unlike the comma of the batch: 1234.5 becomes "1234.50".
  // PodeCancelarGuia is a fixed "S", with no setting behind it.
  Resposta.XmlEnvio = M.Abre("", "Nota")
                          .Campo("", "SerieNota", Info.SerieNFSe)
                          .Campo("", "NumeroNota", Info.NumeroNFSe)
                          .Campo("", "SerieRPS", Info.SerieRps)
                          .Campo("", "NumeroRps", std::to_string(Info.NumeroRps))
                          .Campo("", "ValorNota", TextoValor(Info.ValorNFSe, '.'))
                          .Campo("", "MotivoCancelamento", Info.MotivoCancelamento)
                          .Campo("", "PodeCancelarGuia", "S")
                          .Fecha("", "Nota")
                          .Fecha("", "Sdt_cancelanfe")
                          .Xml();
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
    // Texts such as "OK" arrive in the same list as real errors. They must be skipped, since one
    // of them counted as an error would make LeMensagensEProtocolo report a failure. The
    // comparison is exact, so "Ok" would be taken as an error.
    if (Id == "OK" || Id == "EXITO") continue;
    TNFSeEventoCollectionItem& Item =
        Id == "Arquivo Aceito" ? Resposta.Alertas.AdicionaItem() : Resposta.Erros.AdicionaItem();
    Item.Codigo = Id;
    Item.Descricao = Descricao;
  }
}

void TVEZuNFSeProviderConam::TrataRetorno(TNFSeWebserviceResponse& Resposta,
                                          const std::function<void(TElementoXml)>& Le) {
  // Failure is the starting point, so that an empty reply or one that cannot be parsed leaves it
  // standing. Success has to be set by Le.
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
  // Success follows from the error list, so the messages have to be read first. Alerts do not
  // count against it.
  Resposta.Sucesso = Resposta.Erros.Count() == 0;
  // A null name leaves the response's protocol as it was. The batch query relies on this to keep
  // the protocol it was asked about.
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
    // The raw code stays in Situacao and the description is derived from it: "2" decodes to
    // ordinal 5 and is described as being processed.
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
    // Without an XML_Notas element the outcome given by the messages stands. A list that is there
    // but has no Reg20 is an error, and Sucesso must be taken back because the messages alone had
    // set it.
    if (!Lista) return;
    const std::vector<TElementoXml> Notas = Lista.Filhos("Reg20");
    if (Notas.empty()) {
      AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
      Resposta.Sucesso = false;
      return;
    }
    for (const TElementoXml& Reg20 : Notas) {
      // The RPS number is the key that ties a returned note to one in the component's list, so an
      // entry without it is passed over.
      const std::string Rps = TextoDoFilho(Reg20.FilhoLocal("Reg20Item"), "NumRps");
      if (Rps.empty()) continue;
      // The whole Reg20 is handed on, not the Reg20Item inside it: TNFSeR_Conam::LeXml takes a
      // document rooted in Reg20Item for an RPS and would look for the wrong tags. The summary is
      // filled afterwards, from the loaded note.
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
    // This reply has a flag of its own, so success comes from it and not from an empty error list.
    // The messages are read just when the flag is anything but "true", letter case aside.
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
    // The request names a single note, so the first entry gives the link and further ones are
    // ignored.
    Resposta.Link = TextoDoFilho(Notas.front(), "LinkImpressao");
  });
}

void TVEZuNFSeProviderConam::TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  TrataRetorno(Resposta, [&](TElementoXml Raiz) {
    LeMensagensEProtocolo(Raiz, Resposta, "PrtCSerRps");
  });
}

}  // namespace NFSe
