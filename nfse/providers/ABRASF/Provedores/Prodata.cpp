// Prodata: ABRASF 2.01, asynchronous by default, with the escaped header and
// data in "ser:{Op}Request" and the actions on its service namespace.
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/LinhasABRASFv2.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using A = TConfigAssinar;

constexpr const char* Prodata = "Prodata";

const TPerfilProvedor PerfilProdata = [] {
  TPerfilProvedor P;
  P.Geral.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
  P.Assinatura.Assina = {&A::Rps, &A::LoteRps, &A::CancelarNFSe, &A::RpsGerarNFSe,
                         &A::RpsSubstituirNFSe};
  P.Versoes = {"2.01", "2.01"};
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  // The item without its left zero whatever the municipality's parameters.
  P.Escritor = {{"NrOcorrValorPis", 1}, {"NrOcorrValorCofins", 1}, {"NrOcorrValorInss", 1},
                {"NrOcorrValorIr", 1},  {"NrOcorrValorCsll", 1},   {"NrOcorrAliquota", 1},
                {"NrOcorrValorIss", -1}, {"FormatoItemListaServico", 2}};
  P.Uris = {{Prodata, TFonteUri::fuSecao}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}Request", "ser", Prodata, TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, Prodata, "/"};
  Op.Caminho = {"outputXML", "{Resposta}"};
  Op.Linhas = LinhasABRASFv2("ConsultarNfsePorFaixaResposta");
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveEspacosEntreTags(),
                     PassoRemoveDeclaracaoXml()};
  return P;
}();

}  // namespace

void RegistraProdata(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proProdata, FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilProdata));
}

}  // namespace NFSe
