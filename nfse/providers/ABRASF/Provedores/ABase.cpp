// ABase: ABRASF 2.01 batches sent asynchronously, four services of their own
// names, the escaped header and data in "nfs:" elements under "nfs:{Op}"
// declaring the service's namespace.
#include "nfse/providers/ABRASF/Provedores/ABase.h"

#include "nfse/core/NotasFiscais.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/RespostaABRASF.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;
using RespostaABRASF::Data;
using RespostaABRASF::PrimeiroDe;
using RespostaABRASF::Texto;

// The host of the schema and of the service: provider settings.
constexpr const char* EsquemaABase = "ABaseEsquema";
constexpr const char* ServicoABase = "ABase";

const TPerfilProvedor PerfilABase = [] {
  TPerfilProvedor P;
  P.Geral.UseCertificateHTTP = false;
  P.Geral.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
  P.Geral.ConsultaNFSe = false;
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarLoteAssincrono = S.ConsultarLote = S.ConsultarRps = S.CancelarNfse = true;
  P.Geral.ServicosDisponibilizados = S;
  P.Assinatura.Assina = {&A::Rps, &A::LoteRps, &A::CancelarNFSe, &A::RpsGerarNFSe,
                         &A::RpsSubstituirNFSe};
  P.Versoes = {"2.01", "2.01"};
  P.Mensagens.PapelNameSpace = EsquemaABase;
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Escritor = {{"NrOcorrOutrasInformacoes", 0}};
  P.Uris = {{EsquemaABase, TFonteUri::fuSecao, "", "/nfse.xsd"},
            {ServicoABase, TFonteUri::fuSecao, "", "/NFSeWS"}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "nfs", ServicoABase, TLocalNamespace::lnNoElemento}};
  Op.Forma.Cabecalho = {"nfs:nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfs:nfseDadosMsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, ServicoABase, "/"};
  Op.Caminho = {"{Op}Result", "{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
      {O::opConsultarLote, "ConsultaLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarNFSeRps, "ConsultaNfseRps", "ConsultarNfseRpsResposta"},
      {O::opCancelarNFSe, "CancelaNfse", "CancelarNfseResposta"},
  };
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml()};
  return P;
}();

}  // namespace

void TVEZuNFSeProviderABase::TrataRetornoConsultaNFSeporRps(
    TNFSeConsultaNFSeporRpsResponse& Resposta) {
  RespostaABRASF::TrataRetorno(
      Resposta, [&](TElementoXml Raiz) { LeMensagensRetorno(Raiz, Resposta); },
      [&](TElementoXml Raiz) {
        Resposta.Sucesso = Resposta.Erros.Count() == 0;
        const TElementoXml Lista = Raiz.FilhoLocal("ListaNfse");
        const TElementoXml Comp = (Lista ? Lista : Raiz).FilhoLocal("CompNfse");
        if (!Comp) {
          AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
          return;
        }
        if (const TElementoXml Canc = Comp.FilhoLocal("NfseCancelamento")) {
          const TElementoXml Confirmacao =
              PrimeiroDe(Canc, {"Confirmacao", "ConfirmacaoCancelamento"});
          if (!Confirmacao) return;
          Resposta.Cancelamento().DataHora = Data(Confirmacao, "DataHora", FormatoDataHora);
          Resposta.DescSituacao.clear();
          if (Resposta.Cancelamento().DataHora > 0) Resposta.DescSituacao = SituacaoNotaCancelada;
        }
        const TElementoXml Nfse = Comp.FilhoLocal("Nfse");
        if (!Nfse) {
          AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
          return;
        }
        const TElementoXml Inf = Nfse.FilhoLocal("InfNfse");
        if (!Inf) return;
        Resposta.NumeroNota = Texto(Inf, "Numero");
        Resposta.CodigoVerificacao = Texto(Inf, "CodigoVerificacao");
        Resposta.Data = Data(Inf, "DataEmissao", FormatoDataEmissao);
        TNotasFiscais& Notas = Componente().NotasFiscais();
        TNotaFiscal* Nota = Notas.BuscaPorNumeroNFSe(Resposta.NumeroNota);
        if (!Nota) {
          const TElementoXml Identificacao = Inf.FilhoLocal("IdentificacaoRps");
          if (!Identificacao) return;
          Nota = Notas.BuscaPorNumeroRps(Texto(Identificacao, "Numero"));
        }
        SalvaArquivoNFSe(CarregaNotaXml(Nota, Comp.XmlExterno()));
      });
}

void RegistraABase(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proABase, FabricaDe<TVEZuNFSeProviderABase>(&PerfilABase));
}

}  // namespace NFSe
