// Tributus: ABRASF 2.04 through a SOAP API that authenticates the emitter by
// the authorisation key carried in the service address; "Rps" carries its
// own Id, the taker is "TomadorServico".
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/UrisProvedor.h"
#include "nfse/providers/ABRASF/Provedores/LinhasABRASFv2.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;

const TPerfilProvedor PerfilTributus = [] {
  TPerfilProvedor P;
  P.Geral.Identificador = "id";
  TVEZuNFSeXAutenticacao Au;
  Au.RequerChaveAutorizacao = true;
  P.Geral.Autenticacao = Au;
  P.Versoes.VersaoDados = P.Versoes.VersaoAtrib = "2.04";
  P.Assinatura.Assina = {&TConfigAssinar::Rps, &TConfigAssinar::LoteRps,
                         &TConfigAssinar::CancelarNFSe, &TConfigAssinar::RpsGerarNFSe,
                         &TConfigAssinar::RpsSubstituirNFSe};
  P.Mensagens.GerarPrestadorLoteRps = true;
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Escritor = {{"FormatoAliq", static_cast<int32_t>(tcxDecimal2)},
                {"NrOcorrCodigoPaisTomador", -1},
                {"TagTomador", std::string("TomadorServico")},
                {"IdentificarRps", true}};
  // The key is the token: in the address, and only over HTTPS.
  P.SoHttps = true;
  P.ParametroChaveNaUrl = "tokenAuth";
  P.Uris = {{"Tributus", TFonteUri::fuSecao, "", "/nfse/api/"},
            {"XmlDSig", TFonteUri::fuConstante, Uris::XmlDSig}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}Request", "api", "Tributus", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, "Tributus", ""};
  Op.Caminho = {"outputXML", "{Resposta}"};
  Op.Linhas = LinhasABRASFv2();
  for (TLinhaOperacao& Linha : Op.Linhas)
    if (Linha.Servico != O::opRecepcionar && Linha.Servico != O::opRecepcionarSincrono &&
        Linha.Servico != O::opGerarNFSe)
      Linha.Namespaces = {{"xd", "XmlDSig"}};
  return P;
}();

}  // namespace

void RegistraTributus(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proTributus,
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilTributus));
}

}  // namespace NFSe
