// Sistemas4R: ABRASF 2.00 with four services whose operation names and
// actions differ by environment, the message escaped in "Entrada" of an
// element in the namespace of its row ("Abrasf2" or "AbrasfNFSe").
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;
using M = TConfigMsgDados;

// The row of an operation: "h" before the name and "H" before the word of
// the action in homologation.
TLinhaOperacao LinhaSistemas4R(O Servico, const std::string& Nome, const std::string& Palavra,
                               const std::string& Namespace, const std::string& Resposta) {
  const std::string Base = Namespace + (Namespace == "Abrasf2" ? "action/" : "action");
  TLinhaOperacao L;
  L.Servico = Servico;
  L.Op = Nome + ".Execute";
  L.OpHomologacao = "h" + L.Op;
  L.Acao = Base + "A" + Palavra + ".Execute";
  L.AcaoHomologacao = Base + "AH" + Palavra + ".Execute";
  L.Namespace = Namespace;
  L.Resposta = Resposta;
  return L;
}

const TPerfilProvedor PerfilSistemas4R = [] {
  TPerfilProvedor P;
  P.Geral.QuebradeLinha = "&lt;br&gt;";
  P.Geral.ConsultaNFSe = false;
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarLoteSincrono = S.ConsultarLote = S.ConsultarRps = S.CancelarNfse = true;
  P.Geral.ServicosDisponibilizados = S;
  P.Assinatura.Assina = {&A::Rps, &A::LoteRps, &A::CancelarNFSe};
  P.Mensagens.Elementos = {{&M::XmlRps, {}, "Rps", "Rps"}};
  P.Escritor = {{"IdentificarDeclaracao", false}, {"IdentificarRps", true}};
  P.Uris = {{"Abrasf2", TFonteUri::fuConstante, "Abrasf2"},
            {"AbrasfNFSe", TFonteUri::fuConstante, "AbrasfNFSe"}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "", "Abrasf2", TLocalNamespace::lnNoElemento}};
  Op.Forma.Dados = {"Entrada", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaLiteral, ""};
  Op.Caminho = {"Resposta", "{Resposta}"};
  Op.Linhas = {
      LinhaSistemas4R(O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono",
                      "RECEPCIONARLOTERPSSINCRONO", "Abrasf2", "EnviarLoteRpsSincronoResposta"),
      LinhaSistemas4R(O::opConsultarLote, "ConsultarLoteRps", "CONSULTARLOTERPS", "AbrasfNFSe",
                      "ConsultarLoteRpsResposta"),
      LinhaSistemas4R(O::opConsultarNFSeRps, "ConsultarNfsePorRps", "CONSULTARNFSEPORRPS",
                      "Abrasf2", "ConsultarNfseRpsResposta"),
      LinhaSistemas4R(O::opCancelarNFSe, "CancelarNfse", "CANCELARNFSE", "Abrasf2",
                      "CancelarNfseResposta"),
  };
  P.AjusteRetorno = {PassoLimpaQuebrasDeLinha(), PassoDecodificaEntidadesHtml(),
                     PassoRemoveEspacosEntreTags()};
  return P;
}();

}  // namespace

void RegistraSistemas4R(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proSistemas4R,
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilSistemas4R));
}

}  // namespace NFSe
