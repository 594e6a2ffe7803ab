// Sudoeste: ABRASF 2.02 with the escaped header and data in "def:{Op}", the
// answer under "{Op}Return" cleaned of its "@@RETORNO" marker, its messages
// read from "Erro" items of either naming.
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/LinhasABRASFv2.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {


constexpr const char* Sudoeste = "Sudoeste";

TRegraMensagens MensagensSudoeste() {
  TRegraMensagens R;
  R.Listas = {"ListaMensagemRetorno", "ListaMensagemRetornoLote"};
  R.Item = {"Erro", ""};
  R.Codigo = {"Codigo", "ErroID"};
  R.Descricao = {"Mensagem", "ErroMensagem"};
  R.Correcao = {"Correcao", "ErroSolucao"};
  R.MensagemVazia = true;
  R.ListaComoItem = true;
  return R;
}

const TPerfilProvedor PerfilSudoeste = [] {
  TPerfilProvedor P;
  P.Geral.CancPreencherMotivo = true;
  P.Versoes = {"2.02", "2.02", "versao"};
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Escritor = {{"FormatoAliq", static_cast<int32_t>(tcxDecimal2)},
                {"DivAliq100", true},
                {"IdentificarRps", true}};
  P.Uris = {{Sudoeste, TFonteUri::fuSecao}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "def", Sudoeste, TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"Nfsecabecmsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"Nfsedadosmsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaTabela, "", "", false};
  Op.Caminho = {"{Op}Return", "{Resposta}"};
  Op.Linhas = LinhasABRASFv2();
  P.AjusteRetorno = {PassoSubstitui("@@RETORNO", ""),   PassoApara(),
                     PassoDecodificaEntidadesHtml(),    PassoRemoveDeclaracaoXml(),
                     PassoRemoveEspacosEntreTags(),     PassoRemovePrefixosPadrao()};
  P.LeituraMensagens = MensagensSudoeste();
  return P;
}();

}  // namespace

void RegistraSudoeste(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proSudoeste,
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilSudoeste));
}

}  // namespace NFSe
