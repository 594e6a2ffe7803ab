#include <string>

#include "nfse/core/VEZuNFSeXProvider.h"
#include "nfse/providers/ABRASF/LeituraABRASF.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/Provedores/Tecnos.h"
#include "platform/base/Documentos.h"

namespace NFSe {

TElementoXml TNFSeW_Tecnos201::GeraInfDeclaracaoPrestacaoServico() {
  TElementoXml Tipo = CriaNo("tcDeclaracaoPrestacaoServico");
  Tipo.Adiciona(TNFSeW_ABRASFv2::GeraInfDeclaracaoPrestacaoServico());
  return Tipo;
}

TElementoXml TNFSeW_Tecnos201::GeraValores() {
  IVEZuNFSeXProvider& P = *Provider;
  const TDadosServico& S = NFSe.Servico;
  TElementoXml Dados = CriaNo("tcDadosServico");
  Dados.Adiciona(TNFSeW_ABRASFv2::GeraValores());
  Dados.Adiciona(AdicionaNo(tcxTexto, "#20", "IssRetido", 1, 1, 1,
                            P.CodificaSituacaoTributaria(S.Valores.IssRetido),
                            "Indicador de ISS Retido"));
  Dados.Adiciona(AdicionaNo(tcxTexto, "#21", "ResponsavelRetencao", 1, 1,
                            NrOcorrResponsavelRetencao,
                            P.CodificaResponsavelRetencao(S.ResponsavelRetencao),
                            "Indicador de Responsável pela Retenção"));
  Dados.Adiciona(AdicionaNo(tcxTexto, "#29", "ItemListaServico", 1, 5, 1,
                            FormataItemListaServico(S.ItemListaServico, FormatoItemListaServico),
                            "Lista Prestação de Serviços"));
  Dados.Adiciona(AdicionaNo(tcxTexto, "#30", "CodigoCnae", 1, 7, 1, SomenteDigitos(S.CodigoCnae),
                            "Classificação Nacional de Atividades Econômicas"));
  Dados.Adiciona(AdicionaNo(tcxTexto, "#31", "CodigoTributacaoMunicipio", 1, 20, 0,
                            S.CodigoTributacaoMunicipio,
                            "Codigo de tributação pelo ISSQN do municipio"));
  std::string Discriminacao = S.Discriminacao;
  LeituraABRASF::TrocaSemCaixa(Discriminacao, ";", P.PegaConfigGeral().QuebradeLinha);
  const bool Preparada =
      SomenteDigitos(NFSe.Prestador.Endereco.CodigoMunicipio) != MunicipioDescricaoLivre;
  Dados.Adiciona(AdicionaNo(tcxTexto, "#32", "Discriminacao", 1, 2000, 1, Discriminacao,
                            "Discriminação do Serviço", Preparada));
  Dados.Adiciona(AdicionaNo(tcxTexto, "#33", "CodigoMunicipio", 1, 7, 1,
                            SomenteDigitos(S.CodigoMunicipio), "Código do Município"));
  Dados.Adiciona(AdicionaNo(tcxInteiro, "#34", "CodigoPais", 4, 4, NrOcorrCodigoPaisServico,
                            S.CodigoPais, "Código do País"));
  const std::string Exigibilidade = P.CodificaExigibilidadeISS(S.ExigibilidadeISS);
  Dados.Adiciona(AdicionaNo(tcxTexto, "#35", "ExigibilidadeISS", 1, 1, 1, Exigibilidade,
                            "Indicador da Exigibilidade do ISS"));
  Dados.Adiciona(AdicionaNo(tcxInteiro, "#36", "MunicipioIncidencia", 7, 7,
                            NrOcorrMunicipioIncidencia, S.MunicipioIncidencia,
                            "Municipio de Incidencia"));
  Dados.Adiciona(AdicionaNo(tcxTexto, "#37", "NumeroProcesso", 1, 30, 1, S.NumeroProcesso,
                            "Número do Processo"));
  return Dados;
}

}  // namespace NFSe
