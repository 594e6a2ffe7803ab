// Publica: ABRASF 1.00 that also issues notes by GerarNfse, queries notes
// only by number range, reads the note of the query by RPS itself and
// carries the payment condition with its instalments; the message in a
// CDATA section of "XML" under "ns2:{Op}".
#include <cstdio>

#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/NotasFiscais.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/ABRASF/LeituraABRASF.h"
#include "nfse/providers/ABRASF/NFSeR_ABRASFv1.h"
#include "nfse/providers/ABRASF/NFSeW_ABRASFv1.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/RespostaABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"
#include "platform/base/Documentos.h"
#include "platform/base/InteiroEstrito.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;
using M = TConfigMsgDados;
using RespostaABRASF::Data;
using RespostaABRASF::Texto;

// The namespace of the messages and that of the service, provider settings.
constexpr const char* Publica = "Publica";
constexpr const char* ServicoPublica = "ServicoPublica";
constexpr size_t MaximoParcelasPublica = 10;

const TPerfilProvedor PerfilPublica = [] {
  TPerfilProvedor P;
  P.Geral.Identificador = "id";
  P.Geral.UseCertificateHTTP = false;
  P.Geral.CancPreencherMotivo = true;
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarLoteAssincrono = S.EnviarUnitario = S.ConsultarSituacao = S.ConsultarLote = true;
  S.ConsultarRps = S.ConsultarNfse = S.CancelarNfse = true;
  P.Geral.ServicosDisponibilizados = S;
  P.Assinatura.Assina = {&A::LoteRps,          &A::ConsultarSituacao, &A::ConsultarLote,
                         &A::ConsultarNFSeRps, &A::ConsultarNFSe,     &A::CancelarNFSe,
                         &A::LoteGerarNFSe};
  P.Mensagens.PapelNameSpace = Publica;
  P.Mensagens.Elementos = {{&M::ConsultarNFSe, {}, {}, "ConsultarNfseFaixaEnvio"},
                           {&M::GerarNFSe, {}, "InfRps", "Rps"}};
  P.Versoes.AtribVerLote = "versao";
  P.Escritor = {{"DivAliq100", true},
                {"NrOcorrCodigoCnae", -1},
                {"NrOcorrCodigoTributacaoMunicipio", -1},
                {"NrOcorrRegimeEspecialTributacao", -1},
                {"NrOcorrInformacoesComplementares", 0}};
  TGerarNfseV1 G;
  G.IgnoraNotaIncompleta = true;
  P.GerarNfseV1 = G;
  P.Uris = {{Publica, TFonteUri::fuSecao}, {ServicoPublica, TFonteUri::fuSecao}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "ns2", ServicoPublica, TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Dados = {"XML", TConteudoParte::cpCData};
  Op.Acao = {TOrigemAcao::oaLiteral, "", "", false};
  Op.Caminho = {"return", "{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
      {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseResposta"},
      {O::opConsultarNFSe, "ConsultarNfseFaixa", "ConsultarNfseFaixaResposta"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
  };
  P.AjusteRetorno = {PassoLimpaQuebrasDeLinha(), PassoDecodificaEntidadesHtml(),
                     PassoRemoveDeclaracaoXml(), PassoRemoveEspacosEntreTags(),
                     PassoRemovePrefixosPadrao()};
  return P;
}();

// The number with 15 digits, zeros on the left; 15 zeros when it is not a number.
std::string Numero15(const std::string& Numero) {
  const int64_t Valor = TentaLeInteiroEstrito(Numero).value_or(0);
  char Texto[32];
  std::snprintf(Texto, sizeof Texto, "%015lld", static_cast<long long>(Valor < 0 ? 0 : Valor));
  return Texto;
}

class TNFSeW_Publica : public TNFSeW_ABRASFv1 {
public:
  using TNFSeW_ABRASFv1::TNFSeW_ABRASFv1;

  std::string NomeClasse() const override { return "TNFSeW_Publica"; }

  TElementoXml GeraCondicaoPagamento() override {
    if (NFSe.CondicaoPagamento.Parcelas.Count() == 0) return {};
    TElementoXml Grupo = CriaNo("CondicaoPagamento");
    std::vector<TElementoXml> Parcelas;
    GeraParcelas(Parcelas);
    for (TElementoXml& Parcela : Parcelas) Grupo.Adiciona(Parcela);
    return Grupo;
  }

  void GeraParcelas(std::vector<TElementoXml>& Nos) override {
    Nos.clear();
    const TParcelasCollection& Parcelas = NFSe.CondicaoPagamento.Parcelas;
    for (size_t I = 0; I < Parcelas.Count(); ++I) {
      const TParcelasCollectionItem& Item = Parcelas.PegaItem(I);
      TElementoXml No = CriaNo("Parcelas");
      No.Adiciona(AdicionaNo(tcxTexto, "#53", "Condicao", 1, 15, 1,
                             Provider->CodificaCondicaoPagamento(Item.Condicao),
                             "Forma de Pagamento"));
      No.Adiciona(
          AdicionaNo(tcxTexto, "#54", "Parcela", 1, 3, 1, Item.Parcela, "Numero da Parcela"));
      No.Adiciona(
          AdicionaNo(tcxDecimal2, "#55", "Valor", 1, 18, 1, Item.Valor, "Valor da Parcela"));
      No.Adiciona(AdicionaNo(tcxData, "#56", "DataVencimento", 10, 10, 1,
                             TDataHoraCampoXml{Item.DataVencimento}, "Data de vencimento"));
      Nos.push_back(No);
    }
    ConfereMaximoOcorrencias("#54", "Parcelas", Parcelas.Count(), MaximoParcelasPublica);
  }
};

class TNFSeR_Publica : public TNFSeR_ABRASFv1 {
public:
  using TNFSeR_ABRASFv1::TNFSeR_ABRASFv1;

  std::string NomeClasse() const override { return "TNFSeR_Publica"; }

  void LeInfNfse(TElementoXml No) override {
    TNFSeR_ABRASFv1::LeInfNfse(No);
    if (const TElementoXml Inf = No.FilhoLocal("InfNfse")) LeCondicaoPagamento(Inf);
  }

  bool LeInfRps(TElementoXml No) override {
    const bool Lido = TNFSeR_ABRASFv1::LeInfRps(No);
    if (const TElementoXml Inf = No.FilhoLocal("InfRps")) LeCondicaoPagamento(Inf);
    return Lido;
  }

  void LeCondicaoPagamento(TElementoXml Inf) {
    using namespace LeituraABRASF;
    const TElementoXml Grupo = Inf.FilhoLocal("CondicaoPagamento");
    if (!Grupo) return;
    for (const TElementoXml& No : Grupo.Filhos("Parcelas")) {
      TParcelasCollectionItem& Item = NFSe.CondicaoPagamento.Parcelas.AdicionaItem();
      bool Ok = false;
      Item.Condicao = Provider->DecodificaCondicaoPagamento(Ok, TextoDe(*this, No, "Condicao"));
      Item.Parcela = TextoDe(*this, No, "Parcela");
      Item.Valor = NumeroDe(*this, No, "Valor", tcxDecimal2);
      Item.DataVencimento = NumeroDe(*this, No, "DataVencimento", tcxData);
    }
  }
};

class TVEZuNFSeProviderPublica : public TVEZuNFSeProviderABRASFv1 {
public:
  using TVEZuNFSeProviderABRASFv1::TVEZuNFSeProviderABRASFv1;

  std::string DescreveNaturezaOperacao(TnfseNaturezaOperacao Valor) override {
    if (Valor == TnfseNaturezaOperacao::no511)
      return "511 - ISS devido para outro município (Simples Nacional)";
    return TVEZuNFSeProviderABRASFv1::DescreveNaturezaOperacao(Valor);
  }

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override {
    return std::make_unique<TNFSeW_Publica>(NFSe, this);
  }
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override {
    return std::make_unique<TNFSeR_Publica>(NFSe, this);
  }

  void PreparaEmite(TNFSeEmiteResponse& Resposta) override {
    PegaConfigAssinar().UsarIdentificador = true;
    TVEZuNFSeProviderABRASFv1::PreparaEmite(Resposta);
  }

  // The note of the answer read whatever its messages say: "CompNfse" of
  // "ListaNfse", else "ComplNfse" of the root.
  void TrataRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override {
    TNotasFiscais& Notas = Componente().NotasFiscais();
    Notas.Clear();
    RespostaABRASF::TrataRetorno(
        Resposta, [&](TElementoXml Raiz) { LeMensagensRetorno(Raiz, Resposta); },
        [&](TElementoXml Raiz) {
          Resposta.Sucesso = Resposta.Erros.Count() == 0;
          TElementoXml Nota;
          if (const TElementoXml Lista = Raiz.FilhoLocal("ListaNfse"))
            Nota = Lista.FilhoLocal("CompNfse");
          if (!Nota) Nota = Raiz.FilhoLocal("ComplNfse");
          if (!Nota) {
            AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
            return;
          }
          TElementoXml Dados = Nota.FilhoLocal("tcCompNfse");
          if (!Dados) Dados = Nota;
          LeConfirmacaoCancelamento(Dados, Resposta);
          const TElementoXml Nfse = Dados.FilhoLocal("Nfse");
          const TElementoXml Inf = Nfse ? Nfse.FilhoLocal("InfNfse") : TElementoXml();
          if (!Inf) return;
          Resposta.IdNota = Inf.Atributo("id");
          Resposta.NumeroNota = Texto(Inf, "Numero");
          Resposta.Link = Texto(Inf, "LinkVisualizacaoNfse");
          TrocaTodos(Resposta.Link, "&amp;", "&");
          Resposta.CodigoVerificacao = Texto(Inf, "CodigoVerificacao");
          Resposta.Data = Data(Inf, "DataEmissao", tcxDataHora);
          TNotaFiscal& Carregada =
              CarregaNotaXml(Notas.BuscaPorNumeroNFSe(Resposta.NumeroNota), Nota.XmlExterno());
          SalvaArquivoNFSe(Carregada);
        });
  }

  // Every query goes as the range query of the NFS-e query service, its
  // numbers kept in the response with 15 digits.
  void PreparaConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta) override {
    TInfConsultaNFSe& F = Resposta.InfConsultaNFSe();
    F.NumeroIniNFSe = Numero15(F.NumeroIniNFSe);
    F.NumeroFinNFSe = Numero15(F.NumeroFinNFSe);
    Resposta.Metodo = O::opConsultarNFSe;
    const TEmitenteConfNFSe& Emitente = Componente().Configuracoes().Geral().Emitente;
    const std::string& Xmlns = PegaConfigMsgDados().ConsultarNFSe.xmlns;
    Resposta.XmlEnvio =
        TMensagemXml()
            .Abre("", "ConsultarNfseFaixaEnvio", Xmlns.empty() ? std::string() : DeclaracaoNamespacePadrao(Xmlns))
            .Abre("", "Prestador")
            .Campo("", "Cnpj", CaracteresCpfCnpj(Emitente.CNPJ))
            .Pronto(MontaTagInscricaoMunicipal(Emitente.InscMun, ""))
            .Fecha("", "Prestador")
            .Abre("", "Faixa")
            .Campo("", "NumeroNfseInicial", SomenteDigitos(F.NumeroIniNFSe))
            .Campo("", "NumeroNfseFinal", SomenteDigitos(F.NumeroFinNFSe))
            .Fecha("", "Faixa")
            .Fecha("", "ConsultarNfseFaixaEnvio")
            .Xml();
  }

  void AssinaConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta) override {
    AssinaRequisicao(Resposta, PegaConfigAssinar().ConsultarNFSe,
                     PegaConfigMsgDados().ConsultarNFSe);
  }

  // The note's number with 15 digits; the family's request built without
  // the provider's identifier.
  void PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override {
    TInfCancelamento& Inf = Resposta.InfCancelamento();
    if (!Inf.NumeroNFSe.empty()) Inf.NumeroNFSe = Numero15(Inf.NumeroNFSe);
    PegaConfigAssinar().UsarIdentificador = false;
    TVEZuNFSeProviderABRASFv1::PreparaCancelaNFSe(Resposta);
    PegaConfigAssinar().UsarIdentificador = true;
  }
};

}  // namespace

void RegistraPublica(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proPublica,
                    FabricaDe<TVEZuNFSeProviderPublica>(&PerfilPublica));
}

}  // namespace NFSe
