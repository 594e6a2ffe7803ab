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
TLinhaOperacao Linha(O Servico, const std::string& Palavra, const std::string& Nome,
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
      Linha(O::opRecepcionar, "ENVIARLOTERPS", "Enviarloterps", "EnviarLoteRpsResposta"),
      Linha(O::opRecepcionarSincrono, "ENVIARLOTERPSSINCRONO", "Enviarloterpssincrono",
            "EnviarLoteRpsSincronoResposta"),
      Linha(O::opGerarNFSe, "GERARNFSE", "Gerarnfse", "GerarNfseResposta"),
      Linha(O::opConsultarLote, "CONSULTARLOTERPS", "Consultarloterps",
            "ConsultarLoteRpsResposta"),
      Linha(O::opConsultarNFSePorFaixa, "CONSULTARNFSEFAIXA", "Consultarnfsefaixa",
            "ConsultarNfseFaixaResposta"),
      Linha(O::opConsultarNFSeRps, "CONSULTARNFSERPS", "Consultarnfserps",
            "ConsultarNfseRpsResposta"),
      Linha(O::opConsultarNFSeServicoPrestado, "CONSULTARNFSESERVICOPRESTADO",
            "Consultarnfseservicoprestado", "ConsultarNfseServicoPrestadoResposta"),
      Linha(O::opConsultarNFSeServicoTomado, "CONSULTARNFSESERVICOTOMADO",
            "Consultarnfseservicotomado", "ConsultarNfseServicoTomadoResposta"),
      Linha(O::opCancelarNFSe, "CANCELARNFSE", "Cancelarnfse", "CancelarNfseResposta"),
      Linha(O::opSubstituirNFSe, "SUBSTITUIRNFSE", "Substituirnfse", "SubstituirNfseResposta"),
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
