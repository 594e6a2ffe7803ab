// Adm: ABRASF 2.01 batches sent asynchronously, the escaped header and data
// in "nfse:{Op}Request" declaring the municipality's namespace, no action,
// every request completed with the emitter's credentials after validation
// and sent only over HTTPS.
#include <string>
#include <utility>
#include <vector>

#include "nfse/core/MensagemXml.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/ReescritaRequisicao.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;
using F = TFonteCredencial;

// The emitter's credentials, required on every service: the user first.
TBlocoCredenciais BlocoAdm() {
  // Each entry ties an element name to the setting that fills it and to the message used when that
  // setting is missing. The entries stand in the order in which the elements are written.
  TBlocoCredenciais B;
  B.Elementos = {{.Nome = "Key",
                  .Fonte = F::fcWSChaveAcesso,
                  .Exigido = TMensagemNFSe::msgSemWSChaveAcesso},
                 {.Nome = "Auth",
                  .Fonte = F::fcWSChaveAutoriz,
                  .Exigido = TMensagemNFSe::msgSemWSChaveAutoriz},
                 {.Nome = "RequestId",
                  .Fonte = F::fcWSUser,
                  .Exigido = TMensagemNFSe::msgSemWSUser}};
  // The order of checking is separate from the order of writing: with all three settings empty,
  // the missing user is reported first although "RequestId" is written last. The names must match
  // the Nome values above.
  B.OrdemExigidos = {"RequestId", "Key", "Auth"};
  return B;
}

// After validation, each text (none: the block) put before the first
// occurrence of its tag, written whole.
TReescrita CompletaAdm(std::vector<O> Servicos,
                       std::vector<std::pair<std::string, std::string>> Antes) {
  // The pairs are moved into the closure because the rewrite outlives this call. The inner R is
  // the message text and hides the outer R, which is the rewrite itself.
  TReescrita R = ReescritaComCredenciais(
      BlocoAdm(), std::move(Servicos), false,
      [Antes = std::move(Antes)](std::string_view Texto, std::string_view Bloco) {
        std::string R(Texto);
        // Each insertion works on the result of the one before, so the pairs add up. For a batch,
        // the credentials go before "QuantidadeRps" and then "Resposta" with 1 before "ListaRps".
        // An empty text selects the block, so an empty insertion cannot be expressed.
        for (const auto& [Tag, Inserido] : Antes)
          R = InsereAntes(R, Tag, Inserido.empty() ? Bloco : std::string_view(Inserido));
        return R;
      });
  // The list of services says where text is inserted; this flag makes the credentials a
  // requirement beyond that list.
  R.ExigeEmTodos = true;
  return R;
}

const TPerfilProvedor PerfilAdm = [] {
  TPerfilProvedor P;
  P.Geral.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
  TVEZuNFSeXAutenticacao Autenticacao;
  // The three requirements match the three elements of BlocoAdm: user, access key and
  // authorisation key.
  Autenticacao.RequerLogin = Autenticacao.RequerChaveAcesso =
      Autenticacao.RequerChaveAutorizacao = true;
  P.Geral.Autenticacao = Autenticacao;
  P.Assinatura.Assina = {&A::Rps,          &A::LoteRps,           &A::CancelarNFSe,
                         &A::RpsGerarNFSe, &A::RpsSubstituirNFSe, &A::SubstituirNFSe};
  P.Versoes = {"2.01", "1.00"};
  // Two namespaces are in play: the messages use "AdmEsquema", a setting completed with the
  // schema's path, while the operation wrapper uses "Adm", which belongs to the municipality.
  P.Mensagens.PapelNameSpace = "AdmEsquema";
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Schemas.Todos = "nfse_v201.xsd";
  P.Escritor = {{"TagTomador", std::string("TomadorServico")}};
  // The schema's host: a provider setting.
  P.Uris = {{"AdmEsquema", TFonteUri::fuSecao, "", "/manual/nfse_v201.xsd"},
            {"Adm", TFonteUri::fuNameSpace}};
  TOperacoesPerfil& Op = P.Operacoes;
  P.SoHttps = true;
  Op.Forma.Envoltorios = {{"{Op}Request", "nfse", "Adm", TLocalNamespace::lnNoElemento}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaLiteral, "", "", false};
  // For "GerarNfse" the answer is looked for in "GerarNfseResult" and then in "GerarNfseResposta".
  Op.Caminho = {"{Op}Result", "{Resposta}"};
  // The query by RPS brings its own path: it is called as "ConsultarNfseRps" but answers in
  // "ConsultarNfsePorRpsResult", which the general "{Op}Result" would not produce. Its row uses
  // named fields so as to reach Caminho.
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
      {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
      {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "ConsultarNfsePorFaixaResposta"},
      {.Servico = O::opConsultarNFSeRps,
       .Op = "ConsultarNfseRps",
       .Resposta = "ConsultarNfsePorRpsResposta",
       .Caminho = {"ConsultarNfsePorRpsResult", "{Resposta}"}},
      {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
       "ConsultarNfseServicoPrestadoResposta"},
      {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
       "ConsultarNfseServicoTomadoResposta"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
      {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"},
  };
  // The place depends on the message: batches take the block before the RPS count, queries as the
  // last content of "Prestador", cancellations before the municipality code. The tags are given
  // without a prefix, so they match only messages whose elements are written without one.
  P.Reescritas = {
      CompletaAdm({O::opRecepcionar, O::opRecepcionarSincrono},
                  {{AberturaXml("", "QuantidadeRps"), ""},
                   {AberturaXml("", "ListaRps"), TMensagemXml().Campo("", "Resposta", "1").Xml()}}),
      CompletaAdm({O::opConsultarLote, O::opConsultarNFSeRps, O::opConsultarNFSePorFaixa,
                   O::opConsultarNFSeServicoPrestado, O::opConsultarNFSeServicoTomado},
                  {{FechamentoXml("", "Prestador"), ""}}),
      CompletaAdm({O::opCancelarNFSe}, {{AberturaXml("", "CodigoMunicipio"), ""}}),
  };
  return P;
}();

}  // namespace

void RegistraAdm(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proAdm, FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilAdm));
}

}  // namespace NFSe
