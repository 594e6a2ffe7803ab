// SysISS: ABRASF 2.02 with the message escaped in the input element of
// "ws:ws.{WORD}", "ws" declared as the two letters, the answer under the
// output element.
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;

// The row of an operation word: its input and output elements.
TLinhaOperacao LinhaSysISS(O Servico, const std::string& Palavra, const std::string& Nome,
                           const std::string& Resposta) {
  TLinhaOperacao L;
  L.Servico = Servico;
  L.Op = "ws." + Palavra;
  L.Acao = Palavra;
  L.Resposta = Resposta;
  L.Dados = "ws:" + Nome + "in";
  L.Caminho = {Nome + "out", "{Resposta}"};
  return L;
}

const TPerfilProvedor PerfilSysISS = [] {
  TPerfilProvedor P;
  P.Geral.ConsultaPorFaixaPreencherNumNfseFinal = true;
  P.Assinatura.Assina = {&A::LoteRps};
  P.Versoes = {"2.02", "2.02", "versao"};
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Escritor = {{"FormatoItemListaServico", 3}};
  P.Uris = {{"ws", TFonteUri::fuConstante, "ws"}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "ws"}};
  Op.Forma.Dados = {"", TConteudoParte::cpEscapado};
  Op.Namespaces = {{"ws", "ws"}};
  Op.Acao = {TOrigemAcao::oaLiteral, "wsaction/AWS."};
  Op.Linhas = {
      LinhaSysISS(O::opRecepcionar, "ENVIARLOTERPS", "Enviarloterps", "EnviarLoteRpsResposta"),
      LinhaSysISS(O::opRecepcionarSincrono, "ENVIARLOTERPSSINCRONO", "Enviarloterpssincrono",
                  "EnviarLoteRpsSincronoResposta"),
      LinhaSysISS(O::opGerarNFSe, "GERARNFSE", "Gerarnfse", "GerarNfseResposta"),
      LinhaSysISS(O::opConsultarLote, "CONSULTARLOTERPS", "Consultarloterps",
                  "ConsultarLoteRpsResposta"),
      LinhaSysISS(O::opConsultarNFSePorFaixa, "CONSULTARNFSEFAIXA", "Consultarnfsefaixa",
                  "ConsultarNfseFaixaResposta"),
      LinhaSysISS(O::opConsultarNFSeRps, "CONSULTARNFSERPS", "Consultarnfserps",
                  "ConsultarNfseRpsResposta"),
      LinhaSysISS(O::opConsultarNFSeServicoPrestado, "CONSULTARNFSESERVICOPRESTADO",
                  "Consultarnfseservicoprestado", "ConsultarNfseServicoPrestadoResposta"),
      LinhaSysISS(O::opConsultarNFSeServicoTomado, "CONSULTARNFSESERVICOTOMADO",
                  "Consultarnfseservicotomado", "ConsultarNfseServicoTomadoResposta"),
      LinhaSysISS(O::opCancelarNFSe, "CANCELARNFSE", "Cancelarnfse", "CancelarNfseResposta"),
      LinhaSysISS(O::opSubstituirNFSe, "SUBSTITUIRNFSE", "Substituirnfse",
                  "SubstituirNfseResposta"),
  };
  // The decoded "&" escaped again.
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoSubstitui("&", "&amp;"),
                     PassoApara(),  PassoRemoveDeclaracaoXml(),
                     PassoRemoveEspacosEntreTags(), PassoLimpaQuebrasDeLinha()};
  return P;
}();

}  // namespace

void RegistraSysISS(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proSysISS, FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilSysISS));
}

}  // namespace NFSe
