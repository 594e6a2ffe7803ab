// Actcon: ABRASF 2.01 and 2.02 batches sent asynchronously, the escaped
// header and data in "nfse:{Op}Request" declaring the municipality's
// namespace, the actions its SoapAction and the operation, the schemas in a
// folder per municipality and environment, every answer given the UTF-8
// declaration.
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/LinhasABRASFv2.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using A = TConfigAssinar;

const TPerfilProvedor PerfilActcon201 = [] {
  TPerfilProvedor P;
  P.Geral.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
  P.Assinatura.Assina = {&A::LoteRps, &A::CancelarNFSe, &A::RpsGerarNFSe, &A::RpsSubstituirNFSe,
                         &A::SubstituirNFSe};
  P.Versoes = {"2.01", "1.00"};
  P.Mensagens.PapelNameSpace = "ActconMensagens";
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Schemas.Todos = "nfse_v201.xsd";
  P.Schemas.DaInstalacao = true;
  P.Schemas.PastaPorMunicipio = P.Schemas.PastaPorAmbiente = true;
  P.Escritor = {{"TagTomador", std::string("TomadorServico")}};
  P.Uris = {{"ActconMensagens", TFonteUri::fuXMLNameSpace}, {"Actcon", TFonteUri::fuNameSpace}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}Request", "nfse", "Actcon", TLocalNamespace::lnNoElemento}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaTabela};
  Op.Caminho = {"outputXML", "{Resposta}"};
  Op.Linhas = LinhasABRASFv2();
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml(),
                     PassoDeclaracaoUtf8()};
  return P;
}();

// 2.02: the 2.01 profile with its versions, schema and writer.
const TPerfilProvedor PerfilActcon202 = [] {
  TPerfilProvedor P = PerfilActcon201;
  P.Versoes = {"2.02", "1.00"};
  P.Schemas.Todos = "nfse_v202.xsd";
  P.Escritor = {{"TagTomador", std::string("Tomador")},
                {"FormatoEmissao", static_cast<int32_t>(tcxDataHora)},
                {"FormatoCompetencia", static_cast<int32_t>(tcxData)},
                {"DivAliq100", true}};
  P.RegrasEscritor.PorParametro = {
      {"DataEmissao", "Date", {"FormatoEmissao", static_cast<int32_t>(tcxData)}}};
  return P;
}();

}  // namespace

void RegistraActcon(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proActcon, {TVersaoNFSe::ve201},
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilActcon201));
  Registro.Registra(TnfseProvedor::proActcon, {TVersaoNFSe::ve202},
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilActcon202));
}

}  // namespace NFSe
