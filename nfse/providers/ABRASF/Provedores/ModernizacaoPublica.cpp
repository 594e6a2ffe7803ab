// ModernizacaoPublica: ABRASF 2.02 with the escaped header and data in
// "def:{Op}", the answer under "{Op}Return", RPS identifiers "rps" + number,
// series and type, and its messages read from "Erro" items.
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/LinhasABRASFv2.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using A = TConfigAssinar;

constexpr const char* ModernizacaoPublica = "ModernizacaoPublica";

TRegraMensagens MensagensModernizacaoPublica() {
  TRegraMensagens R;
  R.Listas = {"ListaMensagemRetorno", "ListaMensagemRetornoLote"};
  R.Item = {"Erro", ""};
  R.Codigo = {"ErroID", ""};
  R.Descricao = {"ErroMensagem", ""};
  R.Correcao = {"ErroSolucao", ""};
  R.MensagemVazia = true;
  return R;
}

const TPerfilProvedor PerfilModernizacaoPublica = [] {
  TPerfilProvedor P;
  P.Geral.UseCertificateHTTP = false;
  P.Geral.CancPreencherMotivo = true;
  P.Assinatura.Assina = {&A::Rps, &A::LoteRps, &A::CancelarNFSe, &A::RpsGerarNFSe};
  P.Versoes = {"2.02", "2.02"};
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Schemas.Todos = "nfse_v202.xsd";
  P.Escritor = {{"FormatoAliq", static_cast<int32_t>(tcxInteiro)}, {"IdentificarRps", true}};
  P.Identificadores.Rps = TModeloId{
      "rps", {{TParteId::piDigitosRps}, {TParteId::piSerieRps}, {TParteId::piTipoRps}}};
  P.Uris = {{ModernizacaoPublica, TFonteUri::fuSecao}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "def", ModernizacaoPublica, TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"Nfsecabecmsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"Nfsedadosmsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaTabela, "", "", false};
  Op.Caminho = {"{Op}Return", "{Resposta}"};
  Op.Linhas = LinhasABRASFv2();
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml(),
                     PassoRemoveEspacosEntreTags(), PassoLimpaQuebrasDeLinha()};
  P.LeituraMensagens = MensagensModernizacaoPublica();
  return P;
}();

}  // namespace

void RegistraModernizacaoPublica(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proModernizacaoPublica,
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilModernizacaoPublica));
}

}  // namespace NFSe
