// NFSeBrasil: ABRASF 1 RPS batches to an RPC-encoded service, every call one
// value (the batch, a protocol, an RPS or NFS-e number) as a string with
// the municipality, the CNPJ and the access key in lower case; replies of
// its own ("RespostaLoteRps" with status, protocol, errors, warnings and
// the notes as embedded XML) read here, the notes by its own reader.
#include <exception>

#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/BlocoCredenciais.h"
#include "nfse/core/LeituraMensagens.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/NotasFiscais.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/core/VEZuNFSeXWebservice.h"
#include "nfse/providers/ABRASF/Provedores/NFSeBrasil.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"
#include "nfse/tables/TextoXml.h"
#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

namespace {

using A = TConfigAssinar;
using M = TConfigMsgDados;

// Holds the settings that are plain data. What can't be put as data, such as the call envelope and
// the replies, is in the two classes below, and the provider reads the message rule back from here
// through Perfil().
const TPerfilProvedor PerfilNFSeBrasil = [] {
  TPerfilProvedor P;
  P.Geral.UseCertificateHTTP = false;
  TVEZuNFSeXAutenticacao Au;
  // The caller is identified by the access key instead of a certificate. The key travels in each
  // request as hashValidador, see Identificacao.
  Au.RequerCertificado = false;
  Au.RequerChaveAcesso = true;
  P.Geral.Autenticacao = Au;
  TVEZuNFSeXServicosDispobilizados S;
  // These flags have to agree with the methods overridden in the web service class. Synchronous
  // sending and single-note generation are not set, and PreparaEmite refuses both.
  S.EnviarLoteAssincrono = S.ConsultarLote = S.ConsultarRps = S.ConsultarNfse = true;
  S.CancelarNfse = S.TestarEnvio = true;
  P.Geral.ServicosDisponibilizados = S;
  P.Mensagens.Prefixo = "xs";
  P.Mensagens.PapelNameSpace = "XMLNameSpace";
  P.Mensagens.Elementos = {{&M::ConsultarNFSe, {}, {}, "ConsultarNfsePorRpsEnvio"}};
  P.Versoes.AtribVerLote = "versao";
  P.Schemas.Todos = "rps.xsd";
  // A schema name is set for all messages, but validation is off. The queries and the cancellation
  // send a bare number or protocol, which is not an XML document that a schema could describe.
  P.Schemas.Validar = false;
  P.Escritor = {{"FormatoAliq", static_cast<int32_t>(tcxDecimal2)},
                {"NrOcorrComplementoTomador", 1},
                {"NrOcorrOutrasRetencoes", 1},
                {"NrOcorrAliquota", 1},
                {"NrOcorrDescontoIncondicionado", 1},
                {"NrOcorrDescontoCondicionado", 1},
                {"NrOcorrTelefoneTomador", 1},
                {"NrOcorrEmailTomador", 1},
                {"NrOcorrValorDeducoes", 1},
                {"NrOcorrValorPis", 1},
                {"NrOcorrValorCofins", 1},
                {"NrOcorrValorInss", 1},
                {"NrOcorrValorIr", 1},
                {"NrOcorrValorCsll", 1},
                {"NrOcorrValorIss", 1},
                {"NrOcorrBaseCalculo", -1},
                {"NrOcorrValorLiquidoNfse", -1},
                {"NrOcorrOptanteSimplesNacional", -1},
                {"NrOcorrIncentivadorCultural", -1},
                {"NrOcorrValorIssRetido1", -1},
                {"NrOcorrValorIssRetido2", -1}};
  P.Uris = {{"XMLNameSpace", TFonteUri::fuXMLNameSpace}};
  // "erros"/"erro" texts as errors, "avisos"/"aviso" as alerts.
  TRegraMensagens R;
  R.Listas = {"erros"};
  R.ProprioNo = false;
  R.Item = {"erro", "aviso"};
  // The items carry no code and no correction of their own, so both names stay empty and the text
  // of the item itself serves as the description.
  R.Codigo = R.Correcao = {"", ""};
  R.DescricaoNoItem = true;
  R.ListaAlertas = "avisos";
  P.LeituraMensagens = R;
  return P;
}();

// The value of one call and where its answer is.
struct TMetodoNFSeBrasil {
  // Name of the request element, without the "urn:tm_lote_rps_service." that Envia puts before it.
  const char* Elemento;
  // End of the SOAP action. It equals Elemento except for the test call, where the element is
  // testarLoteRPSRequest and the action testarLoteRPS.
  const char* Acao;
  // Name of the element that holds the single value of the call.
  const char* Valor;
  // Whether that element declares the xsd:string type. The two batch calls do, the calls that send
  // a number or a protocol do not.
  bool Tipado;
  // Path handed to ExecutaEnvio to find the answer. It fixes what the provider gets as root: with
  // RespostaLoteRps in the path the status is read directly under the root, without it the reader
  // first looks for that child.
  std::vector<std::string> Caminho;
};

// Written after the value inside the operation element. The three fields carry their xsi:type as
// ready attribute text, so the xsi prefix has to be declared on the envelope, which Envia does.
const TBlocoCredenciais Identificacao{
    "",
    {{"codMunicipio", TFonteCredencial::fcCodigoMunicipio, "", "",
      TTransformacaoCredencial::tcNenhuma, " xsi:type=\"xsd:string\""},
     {"cnpjPrestador", TFonteCredencial::fcCnpjEmitente, "", "",
      TTransformacaoCredencial::tcNenhuma, " xsi:type=\"xsd:string\""},
     {"hashValidador", TFonteCredencial::fcWSChaveAcesso, "", "",
      TTransformacaoCredencial::tcMinusculas, " xsi:type=\"xsd:string\""}}};

// Each override only picks the names for its call and leaves the rest to Envia. The first
// parameter, ignored throughout, has no place in this service's envelope. The answer comes back
// through AjustaXmlRetorno, which turns the embedded text into XML that the provider can parse.
class TVEZuNFSeXWebserviceNFSeBrasil : public TVEZuNFSeXWebserviceSoap11 {
public:
  TVEZuNFSeXWebserviceNFSeBrasil(TVEZuNFSeX& Componente, std::string URL, TOperacaoNFSe Operacao)
      : TVEZuNFSeXWebserviceSoap11(Componente, "text/xml", "POST", std::move(URL), Operacao) {}

  std::string Recepcionar(const std::string&, const std::string& Mensagem) override {
    return Envia({"importarLoteRPS", "importarLoteRPS", "xml", true, {"return", "RespostaLoteRps"}},
                 Mensagem);
  }
  std::string TesteEnvio(const std::string&, const std::string& Mensagem) override {
    return Envia(
        {"testarLoteRPSRequest", "testarLoteRPS", "xml", true, {"return", "RespostaLoteRps"}},
        Mensagem);
  }
  std::string ConsultarLote(const std::string&, const std::string& Mensagem) override {
    return Envia({"consultarLoteRPS", "consultarLoteRPS", "protocolo", false, {"return"}},
                 Mensagem);
  }
  std::string ConsultarNFSePorRps(const std::string&, const std::string& Mensagem) override {
    return Envia({"consultarRPS", "consultarRPS", "numeroRPS", false, {"return"}}, Mensagem);
  }
  std::string ConsultarNFSe(const std::string&, const std::string& Mensagem) override {
    return Envia({"consultarNFSE", "consultarNFSE", "numeroNFSE", false,
                  {"return", "ConsultarNfseResposta"}},
                 Mensagem);
  }
  std::string Cancelar(const std::string&, const std::string& Mensagem) override {
    return Envia({"cancelarNFSE", "cancelarNFSE", "numeroNFSE", false,
                  {"return", "ConsultarNfseResposta"}},
                 Mensagem);
  }

protected:
  // The order of the steps matters. Decoding the entities turns the embedded notes into real
  // elements, and only then can their declarations, CDATA marks and prefixes be removed. A
  // declaration left in the middle would make the whole text malformed.
  std::string AjustaXmlRetorno(const std::string& Retorno) override {
    std::string Texto = TVEZuNFSeXWebserviceSoap11::AjustaXmlRetorno(Retorno);
    // Has to come before the decoding: a doubly escaped ampersand becomes the word "e" here, while
    // afterwards it would no longer be recognisable in this form.
    TrocaTodos(Texto, "&amp;amp;", "e");
    Texto = DecodificaEntidadesHtml(Texto, false);
    Texto = RemoveDeclaracaoXml(Texto, true);
    Texto = RemoveEspacosEntreTags(RemoveCData(Texto));
    Texto = LimpaQuebrasDeLinha(RemovePrefixosPadrao(Texto));
    // Amounts reach the reader without the currency mark. "R$ 1.234,56" leaves " 1.234,56", which
    // NumeroComVirgula trims and reads as 1234.56.
    TrocaTodos(Texto, "R$", "");
    // Ampersands bared by the decoding are escaped again, as a bare one is not valid XML. Done
    // before the decoding, this would simply be undone.
    TrocaTodos(Texto, "&", "&amp;");
    TrocaTodos(Texto, "]]", "");
    return Texto;
  }

private:
  // Wraps one value in the RPC envelope and sends it. Cancelling note 123 gives the element
  // cancelarNFSE holding numeroNFSE with 123, followed by codMunicipio, cnpjPrestador and
  // hashValidador.
  std::string Envia(const TMetodoNFSeBrasil& Metodo, const std::string& Mensagem) {
    // Keeps the message as it was before escaping and wrapping.
    MensagemOriginal = Mensagem;
    const std::string Elemento = std::string("urn:tm_lote_rps_service.") + Metodo.Elemento;
    const std::string Valor = Metodo.Valor;
    // The message travels as escaped text, as the framework's escaped parts do.
    const std::string Corpo =
        TMensagemXml()
            .Abre("", Elemento,
                  std::string(" soapenv:encodingStyle=\"") + Uris::CodificacaoSoap + "\"")
            .Abre("", Valor, Metodo.Tipado ? " xsi:type=\"xsd:string\"" : "")
            .Pronto(EscapaConteudoXml(Mensagem))
            .Fecha("", Valor)
            .Pronto(BlocoCredenciais(Identificacao))
            .Fecha("", Elemento)
            .Xml();
    // The urn prefix of the operation element and the xsi prefix of the typed values are declared
    // by the attributes passed here. Changing a prefix in the body means changing it here too.
    return ExecutaEnvio(std::string("urn:loterpswsdl#tm_lote_rps_service.") + Metodo.Acao, "",
                        Corpo, Metodo.Caminho,
                        {"xmlns:urn=\"urn:loterpswsdl\"",
                         std::string("xmlns:xsi=\"") + Uris::XmlSchemaInstancia + "\""});
  }
};

// Tells a real protocol from filler text, see TrataRetornoEmite.
bool TemDigito(const std::string& Texto) {
  return Texto.find_first_of("0123456789") != std::string::npos;
}

// For queries and cancellation the Prepara methods put just the bare value in XmlEnvio, and the
// web service class adds the envelope and credentials. The sending and query replies handled here
// pass through Le, which owns the handling of empty and unreadable answers, so a Trata method only
// describes what to take from a parsed root.
class TVEZuNFSeProviderNFSeBrasil : public TVEZuNFSeProviderABRASFv1 {
public:
  using TVEZuNFSeProviderABRASFv1::TVEZuNFSeProviderABRASFv1;

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override {
    return std::make_unique<TNFSeW_NFSeBrasil>(NFSe, this);
  }
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override {
    return std::make_unique<TNFSeR_NFSeBrasil>(NFSe, this);
  }
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWeb(TOperacaoNFSe Servico) override {
    // Environment code 2 is homologation. It goes to ExigeUrlServico together with the address
    // chosen for the operation.
    const bool Homologacao = Componente().Configuracoes().WebServices().AmbienteCodigo() == 2;
    return std::make_unique<TVEZuNFSeXWebserviceNFSeBrasil>(
        Componente(), ExigeUrlServico(PegaUrlServico(Servico), Homologacao), Servico);
  }

  // The test batch is prepared; there is no minimum of notes.
  void PreparaEmite(TNFSeEmiteResponse& Resposta) override {
    const TModoEnvioNFSe Modo = Resposta.ModoEnvio;
    // Refused here, before any XML is built. Batch and test sending go on to the general
    // preparation.
    if (Modo == TModoEnvioNFSe::envLoteSincrono || Modo == TModoEnvioNFSe::envGerarNFSe) {
      AdicionaErro(Resposta, TMensagemNFSe::msgServicoNaoImplementado);
      return;
    }
    // Names TVEZuNFSeProviderProprio directly, so an override in TVEZuNFSeProviderABRASFv1 would
    // be passed over.
    TVEZuNFSeProviderProprio::PreparaEmite(Resposta);
  }
  bool ExigeMinimoRps(TModoEnvioNFSe) const override { return false; }
  std::string MontaAtributoIdLote(const std::string& Lote) override {
    // The result starts with a space because it is appended to other attributes. With the
    // identifier "Id" and batch 12 it is a space and Id="12"; without an identifier the attribute
    // is left out altogether.
    const std::string& Id = PegaConfigGeral().Identificador;
    return Id.empty() ? std::string() : " " + Id + "=\"" + EscapaTextoXml(Lote) + "\"";
  }

  void GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta, TNFSeParamsResponse& Params) override {
    // Only the asynchronous batch has the layout below. Other modes that get this far, such as the
    // test, use the ABRASF 1 message.
    if (Resposta.ModoEnvio != TModoEnvioNFSe::envLoteAssincrono) {
      TVEZuNFSeProviderABRASFv1::GeraMsgDadosEmite(Resposta, Params);
      return;
    }
    const std::string& t = Params.Prefixo2;
    const std::string& E = Params.TagEnvio;
    const TEmitenteConfNFSe& Emitente = Componente().Configuracoes().Geral().Emitente;
    // The outer element and LoteRps are written without a prefix and carry the namespaces, while
    // the fields inside take the prefix t. QuantidadeRps is the count of loaded notes, not of the
    // RPS in Params.Xml, so both have to come from the same list.
    Resposta.XmlEnvio =
        TMensagemXml()
            .Abre("", E, Params.NameSpace)
            .Abre("", "LoteRps",
                  " codMunicipio=\"" +
                      std::to_string(Componente().Configuracoes().Geral().CodigoMunicipio()) +
                      "\" versao=\"1\"" + Params.NameSpace2 + Params.IdAttr)
            .Campo(t, "NumeroLote", Resposta.NumeroLote)
            .Campo(t, "Cnpj", CaracteresCpfCnpj(Emitente.CNPJ))
            .Pronto(MontaTagInscricaoMunicipal(Emitente.InscMun, t))
            .Campo(t, "QuantidadeRps", std::to_string(Componente().NotasFiscais().Count()))
            .Abre(t, "ListaRps")
            .Pronto(Params.Xml)
            .Fecha(t, "ListaRps")
            .Fecha("", "LoteRps")
            .Fecha("", E)
            .Xml();
  }

  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override {
    Le(Resposta, [&](TElementoXml Raiz) {
      LeMensagensRetorno(Raiz, Resposta);
      // Set from the errors alone, so alerts do not make the sending fail.
      Resposta.Sucesso = Resposta.Erros.Count() == 0;
      Resposta.Situacao = TextoDoFilho(Raiz, "status");
      Resposta.Protocolo = TextoDoFilho(Raiz, "protocolo");
      // A protocol without a single digit is dropped, since the batch query would otherwise send
      // that text as its value.
      if (!TemDigito(Resposta.Protocolo)) Resposta.Protocolo.clear();
    });
  }

  void PreparaConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override {
    Resposta.XmlEnvio = Resposta.Protocolo;
  }
  void TrataRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override {
    // Provisional value for a reply that can't be read to the end. It is replaced by the reply's
    // status once the batch element is found, and by "4" when LeNotas loads a note. An empty reply
    // leaves the field as it was.
    if (!Resposta.XmlRetorno.empty()) Resposta.Situacao = "3";
    Le(Resposta, [&](TElementoXml Raiz) {
      // The answer path of this call stops at "return", so the batch element is still a child of
      // the root.
      const TElementoXml Lote = Raiz.FilhoLocal("RespostaLoteRps");
      if (!Lote) {
        AdicionaErro(Resposta, TMensagemNFSe::msgXmlVazio);
        return;
      }
      LeMensagensRetorno(Lote, Resposta);
      Resposta.Sucesso = Resposta.Erros.Count() == 0;
      Resposta.Situacao = TextoDoFilho(Lote, "status");
      LeNotas(Lote, Resposta, nullptr);
    });
  }

  void PreparaConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override {
    Resposta.XmlEnvio = Resposta.NumeroRps;
  }
  void TrataRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override {
    if (!Resposta.XmlRetorno.empty()) Resposta.Situacao = "3";
    Le(Resposta, [&](TElementoXml Raiz) {
      LeMensagensRetorno(Raiz, Resposta);
      Resposta.Sucesso = Resposta.Erros.Count() == 0;
      const TElementoXml Lote = Raiz.FilhoLocal("RespostaLoteRps");
      if (!Lote) {
        AdicionaErro(Resposta, TMensagemNFSe::msgSemListaNfse);
        return;
      }
      Resposta.Situacao = TextoDoFilho(Lote, "status");
      Resposta.Protocolo = TextoDoFilho(Lote, "protocolo");
      // Passing the response a second time makes LeNotas fill its note fields too. If several
      // notes come back, the last one loaded stays in them.
      LeNotas(Lote, Resposta, &Resposta);
    });
  }

  void PreparaConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta) override {
    // Fixes the operation, as this service has a single query by note number. Only the initial
    // number is sent.
    Resposta.Metodo = TOperacaoNFSe::opConsultarNFSe;
    Resposta.XmlEnvio = Resposta.InfConsultaNFSe().NumeroIniNFSe;
  }
  void PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override {
    Resposta.XmlEnvio = Resposta.InfCancelamento().NumeroNFSe;
  }

  void LeMensagensRetorno(TElementoXml Raiz, TNFSeWebserviceResponse& Resposta,
                          const std::string& = {}, const std::string& = {}) override {
    // The list and item names a caller may pass are ignored in favour of the profile's rule. The
    // rule is dereferenced unchecked, so the profile has to set it.
    LeMensagensPorRegra(*Perfil()->LeituraMensagens, Raiz, Resposta);
  }

private:
  // The reply parsed and read, "X201" when empty, "X999" for a failure.
  void Le(TNFSeWebserviceResponse& Resposta, const std::function<void(TElementoXml)>& Passo) {
    if (Resposta.XmlRetorno.empty()) {
      AdicionaErro(Resposta, TMensagemNFSe::msgXmlVazio);
      Resposta.Sucesso = false;
      return;
    }
    try {
      const TArvoreXml Doc = TArvoreXml::Le(Resposta.XmlRetorno);
      // Runs inside the try, so an exception thrown while a note is being loaded also becomes an
      // error of the response. Notes loaded before it stay loaded.
      Passo(Doc.Raiz());
    } catch (const std::exception& E) {
      AdicionaErro(Resposta, TMensagemNFSe::msgErroConexao, E.what());
    }
    // Errors added after Passo set Sucesso still count. A reply with no error items but no "notas"
    // is first marked as successful, then LeNotas adds an error and this line turns it to false.
    // Sucesso is never raised here.
    if (Resposta.Erros.Count() > 0) Resposta.Sucesso = false;
  }

  // The notes of "notas", each loaded from its "xml" into the note of its
  // number or a new one; a note without "xml" stops the reading, one without
  // its number is skipped.
  void LeNotas(TElementoXml Lote, TNFSeWebserviceResponse& Resposta,
               TNFSeConsultaNFSeporRpsResponse* PorRps) {
    const TElementoXml Notas = Lote.FilhoLocal("notas");
    if (!Notas) {
      AdicionaErro(Resposta, TMensagemNFSe::msgSemListaNfse);
      return;
    }
    const std::vector<TElementoXml> Lista = Notas.Filhos("nota");
    if (Lista.empty()) {
      AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
      return;
    }
    for (const TElementoXml& Nota : Lista) {
      const TElementoXml Xml = Nota.FilhoLocal("xml");
      if (!Xml) {
        AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
        return;
      }
      TElementoXml Inf = Xml.FilhoLocal("CompNfse");
      // Goes down one level at a time and stays empty from the first missing one, so a single test
      // after the loop covers all three levels.
      for (const char* Nivel : {"Nfse", "InfNfse"})
        if (Inf) Inf = Inf.FilhoLocal(Nivel);
      if (!Inf) continue;
      const std::string Numero = TextoDoFilho(Inf, "Numero");
      TNotaFiscal* Existente = Componente().NotasFiscais().BuscaPorNumeroNFSe(Numero);
      // The text passed on includes the "xml" element around the note, which is why
      // TNFSeR_NFSeBrasil looks for CompNfse below the root. A null Existente means that no loaded
      // note has this number.
      SalvaArquivoNFSe(CarregaNotaXml(Existente, Xml.XmlExterno()));
      // Overrides the status read from the reply as soon as one note has been loaded.
      Resposta.Situacao = "4";
      if (PorRps) {
        PorRps->IdNota = Inf.Atributo("Id");
        PorRps->NumeroNota = Numero;
        PorRps->CodigoVerificacao = TextoDoFilho(Inf, "CodigoVerificacao");
        // The service writes dates as DD/MM/YYYY, so the date goes through the same conversion as
        // in the note reader; any other form gives 0.
        PorRps->Data = TNFSeR_NFSeBrasil::DataBarras(TextoDoFilho(Inf, "DataEmissao"));
      }
    }
  }
};

}  // namespace

void RegistraNFSeBrasil(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proNFSeBrasil,
                    FabricaDe<TVEZuNFSeProviderNFSeBrasil>(&PerfilNFSeBrasil));
}

}  // namespace NFSe
