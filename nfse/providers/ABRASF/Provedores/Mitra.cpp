// Mitra: ABRASF 2.00 with every message and the header in the Mitra
// namespace, the escaped header and data in "ns2:{Op}Request".
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/LinhasABRASFv2.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {


constexpr const char* Mitra = "Mitra";

const TPerfilProvedor PerfilMitra = [] {
  TPerfilProvedor P;
  P.Geral.UseCertificateHTTP = false;
  P.Mensagens.PapelNameSpace = Mitra;
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Schemas.Todos = "rps_importacao_manual.xsd";
  P.Schemas.DaInstalacao = true;
  P.Uris = {{Mitra, TFonteUri::fuSecao, "", "/cruzeiro/nfse/xsd/rps_importacao_manual.xsd"}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}Request", "ns2", Mitra, TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaTabela, "", "", false};
  Op.Caminho = {"return", "outputXML", "{Resposta}"};
  Op.Linhas = LinhasABRASFv2("ConsultarNfsePorFaixaResposta");
  return P;
}();

}  // namespace

void RegistraMitra(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proMitra, FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilMitra));
}

}  // namespace NFSe
