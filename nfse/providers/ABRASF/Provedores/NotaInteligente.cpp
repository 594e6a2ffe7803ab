// NotaInteligente: ABRASF 2.00, asynchronous by default, with five services,
// the message escaped in "Body" of the unprefixed operation, the envelope's
// default namespace the table's of the environment; answers handed back as
// text, a SOAP fault raised.
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;

constexpr const char* NotaInteligente = "NotaInteligente";

const TPerfilProvedor PerfilNotaInteligente = [] {
  TPerfilProvedor P;
  P.Geral.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
  P.Geral.ConsultaNFSe = false;
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarLoteAssincrono = S.EnviarUnitario = S.ConsultarLote = true;
  S.CancelarNfse = S.SubstituirNfse = true;
  P.Geral.ServicosDisponibilizados = S;
  P.Assinatura.Assina = {&A::Rps, &A::LoteRps, &A::CancelarNFSe, &A::RpsGerarNFSe,
                         &A::RpsSubstituirNFSe};
  P.Escritor = {{"TagTomador", std::string("TomadorServico")}};
  P.Uris = {{NotaInteligente, TFonteUri::fuNameSpace}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}"}};
  Op.Forma.Dados = {"Body", TConteudoParte::cpEscapado};
  Op.Namespaces = {{"", NotaInteligente}};
  Op.Acao = {TOrigemAcao::oaLiteral, ""};
  Op.FalhaSemCaminho = true;
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
      {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
      {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"},
  };
  P.AjusteRetorno = {PassoRemoveEspacosEntreTags(), PassoLimpaQuebrasDeLinha()};
  return P;
}();

}  // namespace

void RegistraNotaInteligente(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proNotaInteligente,
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilNotaInteligente));
}

}  // namespace NFSe
