#include "nfse/providers/SigISS/SigISS.h"

#include <exception>

#include "fiscal/core/DFeException.h"
#include "fiscal/core/DFeUtil.h"
#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/tables/TextoXml.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

namespace {

// The 1.03 queries and cancellations are in a namespace of their own.
const char* const NameSpaceSigISS103 = "http://sigiss_ws/ws/v1_03";

bool EmBranco(const std::string& T) { return T.find_first_not_of(" \t\r\n") == std::string::npos; }

std::string TextoResposta(TElementoXml Pai, const char* Nome) {
  const TElementoXml No = Pai ? Pai.Filho(Nome) : TElementoXml();
  return No ? Utf8::Apara(No.Texto()) : std::string();
}

TPerfilProvedor MontaPerfil(bool Versao103) {
  TPerfilProvedor P;
  TPerfilGeral& G = P.Geral;
  G.ModoEnvio = TModoEnvioNFSe::envGerarNFSe;
  G.NumMaxRpsEnviar = 1;
  TVEZuNFSeXAutenticacao A;
  A.RequerLogin = true;
  G.Autenticacao = A;
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarUnitario = S.ConsultarNfse = S.CancelarNfse = true;
  G.ServicosDisponibilizados = S;
  P.Mensagens.NameSpace = NameSpaceSigISS;
  if (Versao103)
    P.Mensagens.Elementos = {
        {&TConfigMsgDados::ConsultarNFSe, NameSpaceSigISS103, std::nullopt, std::nullopt},
        {&TConfigMsgDados::CancelarNFSe, NameSpaceSigISS103, std::nullopt, std::nullopt}};
  P.Schemas.Validar = false;
  return P;
}

// The attribute texts of the replies, in the order they are removed.
const char* const AtributosRetorno[] = {
    " xmlns:ns1=\"urn:sigiss_ws\"",
    " xsi:type=\"tns:tcDadosNota\"",
    " xsi:type=\"tns:tcRetornoNota\"",
    " xsi:type=\"xsd:int\"",
    " xsi:type=\"xsd:string\"",
    " xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"tns:tcEstruturaDescricaoErros[1]\"",
    " xsi:type=\"tns:tcEstruturaDescricaoErros\"",
};

}  // namespace

const TPerfilProvedor PerfilSigISS = MontaPerfil(false);
const TPerfilProvedor PerfilSigISS103 = MontaPerfil(true);

void RegistraSigISS(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proSigISS, {TVersaoNFSe::ve100},
                    FabricaDe<TVEZuNFSeProviderSigISS>(&PerfilSigISS));
  Registro.Registra(TnfseProvedor::proSigISS, {TVersaoNFSe::ve103},
                    FabricaDe<TVEZuNFSeProviderSigISS103>(&PerfilSigISS103));
}

// Web service.

TVEZuNFSeXWebserviceSigISS::TVEZuNFSeXWebserviceSigISS(TVEZuNFSeX& Componente, std::string URL,
                                                       TOperacaoNFSe Operacao,
                                                       std::string NameSpace)
    : TVEZuNFSeXWebserviceSoap11(Componente, "text/xml", "POST", std::move(URL), Operacao),
      FNameSpace(std::move(NameSpace)) {}

std::string TVEZuNFSeXWebserviceSigISS::Envia(const std::string& Operacao,
                                              const std::string& Mensagem) {
  MensagemOriginal = Mensagem;
  return Executa(FNameSpace + "#" + Operacao, Mensagem, {},
                 {"xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"",
                  "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"", AtributoNamespace("urn", FNameSpace)});
}

std::string TVEZuNFSeXWebserviceSigISS::GerarNFSe(const std::string&,
                                                  const std::string& Mensagem) {
  return Envia("GerarNota", Mensagem);
}

std::string TVEZuNFSeXWebserviceSigISS::ConsultarNFSe(const std::string&,
                                                      const std::string& Mensagem) {
  return Envia("ConsultarNotaPrestador", Mensagem);
}

std::string TVEZuNFSeXWebserviceSigISS::Cancelar(const std::string&,
                                                 const std::string& Mensagem) {
  return Envia("CancelarNota", Mensagem);
}

std::string TVEZuNFSeXWebserviceSigISS::AjustaXmlRetorno(const std::string& Retorno) {
  std::string Xml = DecodificaEntidadesXml(TVEZuNFSeXWebserviceSoap11::AjustaXmlRetorno(Retorno));
  return RemoveEspacosEntreTags(SemDeclaracaoXml(Utf8::Apara(RemovePrefixosPadrao(Xml))));
}

// Provider.

std::string TVEZuNFSeProviderSigISS::PegaNamespaceSigISS() {
  const TConfigWebServices& W = PegaConfigWebServices();
  return PegaConfigGeral().Ambiente == 0 ? W.Producao.SoapAction : W.Homologacao.SoapAction;
}

std::string TVEZuNFSeProviderSigISS::LimpaRetornoSigISS(std::string Retorno) {
  for (const char* Atributo : AtributosRetorno) TrocaTodos(Retorno, Atributo, "");
  TrocaTodos(Retorno, "&", "&amp;");
  return Retorno;
}

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderSigISS::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_SigISS>(NFSe, this);
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderSigISS::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_SigISS>(NFSe, this);
}

std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeProviderSigISS::CriaServicoWeb(
    TOperacaoNFSe Servico) {
  const std::string URL = ExigeUrlServico(PegaUrlServico(Servico), PegaConfigGeral().Ambiente == 1);
  return std::make_unique<TVEZuNFSeXWebserviceSigISS>(Componente(), URL, Servico,
                                                      PegaNamespaceSigISS());
}

TMensagemXml& TVEZuNFSeProviderSigISS::GravaEmitente(TMensagemXml& M, bool ComCpf) const {
  const TEmitenteConfNFSe& E = Componente().Configuracoes().Geral().Emitente;
  M.Campo("", "ccm", Utf8::Apara(E.InscMun)).Campo("", "cnpj", Utf8::Apara(E.CNPJ));
  if (ComCpf) M.Campo("", "cpf", Utf8::Apara(E.WSUser));
  return M.Campo("", "senha", Utf8::Apara(E.WSSenha));
}

void TVEZuNFSeProviderSigISS::LeMensagensRetorno(TElementoXml Raiz,
                                                 TNFSeWebserviceResponse& Resposta,
                                                 const std::string& Item,
                                                 const std::string& Grupo) {
  TElementoXml No = Raiz.Filho(Grupo);
  if (!No) No = Raiz.Filho("Mensagens");
  if (!No) No = Raiz;
  for (const TElementoXml& Mensagem : No.Filhos(Item)) {
    const std::string Erro = TextoResposta(Mensagem, "DescricaoErro");
    const std::string Processo = TextoResposta(Mensagem, "DescricaoProcesso");
    TNFSeEventoCollection* Lista = nullptr;
    if (!Erro.empty() && Erro != "Sem erros")
      Lista = &Resposta.Erros;
    else if (!Processo.empty())
      Lista = &Resposta.Alertas;
    if (!Lista) continue;
    TNFSeEventoCollectionItem& Novo = Lista->AdicionaItem();
    Novo.Codigo = TextoResposta(Mensagem, "id");
    Novo.Descricao = Processo.empty() ? Mensagem.XmlExterno() : Processo;
    Novo.Correcao = Erro;
  }
}

std::optional<TArvoreXml> TVEZuNFSeProviderSigISS::LeRetorno(TNFSeWebserviceResponse& Resposta) {
  if (EmBranco(Resposta.XmlRetorno)) {
    AdicionaErro(Resposta, TMensagemNFSe::msgXmlVazio);
    Resposta.Sucesso = false;
    return std::nullopt;
  }
  try {
    Resposta.XmlRetorno = LimpaRetornoSigISS(Resposta.XmlRetorno);
    TArvoreXml Doc = TArvoreXml::Le(Resposta.XmlRetorno);
    LeMensagensRetorno(Doc.Raiz(), Resposta, "item", "DescricaoErros");
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
    return Doc;
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
    return std::nullopt;
  }
}

void TVEZuNFSeProviderSigISS::GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta,
                                                TNFSeParamsResponse& Params) {
  Resposta.XmlEnvio = Params.Xml;
}

void TVEZuNFSeProviderSigISS::TrataRetornoEmite(TNFSeEmiteResponse& Resposta) {
  const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
  if (!Doc) return;
  try {
    const TElementoXml Retorno = Doc->Raiz().Filho("RetornoNota");
    if (!Retorno) return;
    Resposta.Situacao = TextoResposta(Retorno, "Resultado");
    Resposta.Sucesso = Resposta.Situacao == "1";
    Resposta.Protocolo = TextoResposta(Retorno, "autenticidade");
    Resposta.NumeroNota = TextoResposta(Retorno, "Nota");
    Resposta.Link = TextoResposta(Retorno, "LinkImpressao");
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderSigISS::PreparaConsultaNFSeporPeriodo(TNFSeConsultaNFSeResponse& Resposta) {
  const TInfConsultaNFSe& Inf = Resposta.InfConsultaNFSe();
  if (EmBranco(Inf.NumeroIniNFSe)) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
    return;
  }
  Resposta.Metodo = TOperacaoNFSe::opConsultarNFSe;
  TMensagemXml M;
  M.Abre("", "ConsultarNotaPrestador", std::string(" xmlns=\"") + NameSpaceSigISS + "\"")
      .Abre("", "DadosPrestador");
  Resposta.XmlEnvio = GravaEmitente(M, false)
                          .Fecha("", "DadosPrestador")
                          .Campo("", "Nota", Inf.NumeroIniNFSe)
                          .Fecha("", "ConsultarNotaPrestador")
                          .Xml();
}

void TVEZuNFSeProviderSigISS::TrataRetornoConsultaNFSeporPeriodo(
    TNFSeConsultaNFSeResponse& Resposta) {
  const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
  if (!Doc) return;
  try {
    const TElementoXml Raiz = Doc->Raiz();
    // Without DadosNota the reply holds no note to load.
    const TElementoXml Dados = Raiz.Filho("DadosNota");
    if (!Dados) return;
    const std::string NumeroRps = TextoResposta(Dados, "num_rps");
    Resposta.Situacao = TextoResposta(Dados, "StatusNFe");
    Resposta.NumeroNota = TextoResposta(Dados, "nota");
    // The verification code: the query's response keeps it as the protocol.
    Resposta.Protocolo = TextoResposta(Dados, "autenticidade");
    Resposta.Link = TextoResposta(Dados, "LinkImpressao");
    Resposta.NumeroRps = NumeroRps;
    TNotaFiscal* Nota = Componente().NotasFiscais().BuscaPorNumeroRps(NumeroRps);
    SalvaArquivoNFSe(CarregaNotaXml(Nota, Raiz.XmlExterno()));
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderSigISS::PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  const TInfCancelamento& Inf = Resposta.InfCancelamento();
  if (EmBranco(Inf.NumeroNFSe)) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
    return;
  }
  if (EmBranco(Inf.MotivoCancelamento)) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemMotivoCancelamento);
    return;
  }
  TMensagemXml M;
  M.Abre("", "CancelarNota", std::string(" xmlns=\"") + NameSpaceSigISS + "\"")
      .Abre("", "DadosCancelaNota");
  Resposta.XmlEnvio = GravaEmitente(M, false)
                          .Campo("", "nota", Inf.NumeroNFSe)
                          .Campo("", "motivo", Inf.MotivoCancelamento)
                          .Campo("", "email", Inf.email)
                          .Fecha("", "DadosCancelaNota")
                          .Fecha("", "CancelarNota")
                          .Xml();
}

void TVEZuNFSeProviderSigISS::TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
  if (!Doc) return;
  try {
    const TElementoXml Retorno = Doc->Raiz().Filho("RetornoNota");
    if (!Retorno) return;
    Resposta.Situacao = TextoResposta(Retorno, "Resultado");
    Resposta.Sucesso = Resposta.Situacao == "1";
    Resposta.NumeroNota = TextoResposta(Retorno, "Nota");
    Resposta.Link = TextoResposta(Retorno, "LinkImpressao");
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

// Version 1.03.

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderSigISS103::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_SigISS103>(NFSe, this);
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderSigISS103::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_SigISS103>(NFSe, this);
}

void TVEZuNFSeProviderSigISS103::PreparaConsultaNFSeporPeriodo(
    TNFSeConsultaNFSeResponse& Resposta) {
  const TInfConsultaNFSe& Inf = Resposta.InfConsultaNFSe();
  const TEmitenteConfNFSe& E = Componente().Configuracoes().Geral().Emitente;
  if (EmBranco(Inf.NumeroIniNFSe)) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
    return;
  }
  if (EmBranco(E.WSUser)) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemWSUser);
    return;
  }
  if (EmBranco(E.WSSenha)) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemWSSenha);
    return;
  }
  Resposta.Metodo = TOperacaoNFSe::opConsultarNFSe;
  TMensagemXml M;
  M.Abre("", "ConsultarNfseServicoPrestado", DeclaracaoNamespacePadrao(PegaConfigMsgDados().ConsultarNFSe.xmlns))
      .Abre("", "ConsultarNfseServicoPrestadoEnvio");
  Resposta.XmlEnvio = GravaEmitente(M, true)
                          .Campo("", "numero_nfse", Inf.NumeroIniNFSe)
                          .Fecha("", "ConsultarNfseServicoPrestadoEnvio")
                          .Fecha("", "ConsultarNfseServicoPrestado")
                          .Xml();
}

void TVEZuNFSeProviderSigISS103::TrataRetornoConsultaNFSeporPeriodo(
    TNFSeConsultaNFSeResponse& Resposta) {
  const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
  if (!Doc) return;
  try {
    const TElementoXml Raiz = Doc->Raiz();
    TElementoXml Nfse = Raiz.Filho("RetornoNota");
    if (Nfse) Nfse = Nfse.Filho("EspelhoNfse");
    if (Nfse) Nfse = Nfse.Filho("Nfse");
    if (!Nfse) return;
    const TElementoXml Identificacao = Nfse.Filho("IdentificacaoNfse");
    Resposta.NumeroNota = TextoResposta(Identificacao, "Numero");
    Resposta.Protocolo = TextoResposta(Identificacao, "CodigoVerificacao");
    Resposta.Link = TextoResposta(Identificacao, "LinkImpressao");
    Resposta.Situacao = TextoResposta(Identificacao, "StatusNfse");
    const TElementoXml Dados = Nfse.Filho("DadosNfse");
    if (!Dados) return;
    Resposta.NumeroRps = TextoResposta(Dados, "RpsNumero");
    TNotaFiscal* Nota = Componente().NotasFiscais().BuscaPorNumeroRps(Resposta.NumeroRps);
    SalvaArquivoNFSe(CarregaNotaXml(Nota, Raiz.XmlExterno()));
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderSigISS103::PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  const TInfCancelamento& Inf = Resposta.InfCancelamento();
  if (EmBranco(Inf.NumeroNFSe)) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
    return;
  }
  if (EmBranco(Inf.CodigoCancelamento)) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemCodigoCancelamento);
    return;
  }
  TMensagemXml M;
  M.Abre("", "CancelarNota", DeclaracaoNamespacePadrao(PegaConfigMsgDados().CancelarNFSe.xmlns))
      .Abre("", "DescricaoCancelaNota");
  Resposta.XmlEnvio = GravaEmitente(M, true)
                          .Campo("", "nota", Inf.NumeroNFSe)
                          .Campo("", "cod_cancelamento", Inf.CodigoCancelamento)
                          .Campo("", "email", Inf.email)
                          .Fecha("", "DescricaoCancelaNota")
                          .Fecha("", "CancelarNota")
                          .Xml();
}

}  // namespace NFSe
