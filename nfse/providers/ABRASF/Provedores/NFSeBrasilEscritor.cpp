/*
 * Builds the XML of one RPS in the reduced layout of this service. GeraXml starts a fresh document
 * and hangs the inherited InfRps group under its root, while the other methods replace the parts
 * of the ABRASF 1 layout that differ here. They read from the shared NFSe record and return
 * elements for the caller to attach, and an empty element stands for a group that is left out.
 */
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/VEZuNFSeXProvider.h"
#include "nfse/providers/ABRASF/LeituraABRASF.h"
#include "nfse/providers/ABRASF/Provedores/NFSeBrasil.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "platform/base/Documentos.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

bool TNFSeW_NFSeBrasil::GeraXml() {
  ListaDeAlertas.clear();
  // Taken from the provider each time, so the writer follows its current line-break setting.
  PegaOpcoes().QuebraLinha = Provider->PegaConfigGeral().QuebradeLinha;
  // Drops the tree of an earlier call, so the writer can be used again.
  Documento = TArvoreXml();
  TElementoXml Raiz = CriaNo("Rps");
  Documento.DefineRaiz(Raiz);
  Raiz.Adiciona(GeraInfRps());
  return true;
}

// The identifier is the bare RPS number, without series or type: RPS 15 of any series gets "15".
void TNFSeW_NFSeBrasil::DefineIdRps() { NFSe.InfID.ID = NFSe.IdentificacaoRps.Numero; }

TElementoXml TNFSeW_NFSeBrasil::GeraServico() {
  TElementoXml Servico = CriaNo("Servico");
  const TDadosServico& S = NFSe.Servico;
  Servico.Adiciona(GeraValores());
  Servico.Adiciona(AdicionaNo(tcxTexto, "#30", "CodigoTributacaoMunicipio", 1, 20, 0,
                              S.CodigoTributacaoMunicipio,
                              "Codigo de tributação pelo ISSQN do municipio"));
  Servico.Adiciona(AdicionaNo(tcxTexto, "#31", "CodigoCnae", 1, 7, 1, SomenteDigitos(S.CodigoCnae),
                              "Classificação Nacional de Atividades Econômicas"));
  std::string Discriminacao = S.Discriminacao;
  // A semicolon typed in the description counts as a line break and becomes the provider's break
  // mark.
  LeituraABRASF::TrocaSemCaixa(Discriminacao, ";", Provider->PegaConfigGeral().QuebradeLinha);
  // False only for providers in the municipality MunicipioDescricaoLivre. Digits alone are
  // compared, so punctuation in the code does not matter.
  const bool Preparada =
      SomenteDigitos(NFSe.Prestador.Endereco.CodigoMunicipio) != MunicipioDescricaoLivre;
  Servico.Adiciona(AdicionaNo(tcxTexto, "#32", "Discriminacao", 1, 2000, 1, Discriminacao,
                              "Discriminação do Serviço", Preparada));
  Servico.Adiciona(GeraCodigoMunicipioServico());
  return Servico;
}

TElementoXml TNFSeW_NFSeBrasil::GeraTomador() {
  const TDadosTomador& T = NFSe.Tomador;
  // A taker with none of these five fields gives no group at all. A single one, even just an
  // e-mail, is enough to write it.
  if (T.IdentificacaoTomador.CpfCnpj.empty() && T.RazaoSocial.empty() &&
      T.Endereco.Endereco.empty() && T.Contato.Telefone.empty() && T.Contato.Email.empty())
    return {};
  TElementoXml Tomador = CriaNo("Tomador");
  Tomador.Adiciona(GeraIdentificacaoTomador());
  // The written name has its "&amp;" doubled; the note keeps its own.
  std::string Razao = T.RazaoSocial;
  // Works on a copy, and matches the reply side, where AjustaXmlRetorno looks for the doubled
  // form.
  TrocaTodos(Razao, "&amp;", "&amp;amp;");
  Tomador.Adiciona(
      AdicionaNo(tcxTexto, "#38", "RazaoSocial", 1, 115, 0, Razao, "Razão Social ou Nome"));
  Tomador.Adiciona(GeraEnderecoTomador());
  Tomador.Adiciona(AdicionaNo(tcxTexto, "#46", "Email", 1, 80, NrOcorrEmailTomador,
                              T.Contato.Email, "Endereço de Email"));
  Tomador.Adiciona(AdicionaNo(tcxTexto, "#47", "Telefone", 1, 11, NrOcorrTelefoneTomador,
                              SomenteDigitos(T.Contato.Telefone), "Telefone"));
  return Tomador;
}

TElementoXml TNFSeW_NFSeBrasil::GeraEnderecoTomador() {
  const TEndereco& E = NFSe.Tomador.Endereco;
  // The complement is not among the tested fields, so it does not bring about a group by itself.
  if (E.Endereco.empty() && E.Numero.empty() && E.Bairro.empty() && E.CodigoMunicipio.empty() &&
      E.UF.empty() && E.CEP.empty())
    return {};
  TElementoXml Grupo = CriaNo("Endereco");
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#39", "Endereco", 1, 125, 0, E.Endereco, "Logradouro"));
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#40", "Numero", 1, 10, 0, E.Numero, "Número"));
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#41", "Complemento", 1, 60, NrOcorrComplementoTomador,
                            E.Complemento, "Complemento (Endereço)"));
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#42", "Bairro", 1, 60, 0, E.Bairro, "Bairro"));
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#43", "CodigoMunicipio", 1, 7, 0, E.CodigoMunicipio,
                            "Código do Município"));
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#44", "Uf", 1, 2, 0, E.UF, "Sigla da UF"));
  // The field takes exactly eight characters, so the hyphen has to go: "12345-678" is written as
  // 12345678.
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#45", "Cep", 8, 8, 0, SomenteDigitos(E.CEP), "CEP"));
  return Grupo;
}

}  // namespace NFSe
