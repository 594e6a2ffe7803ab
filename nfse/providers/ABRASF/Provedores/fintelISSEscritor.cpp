#include <charconv>
#include <string>
#include <vector>

#include "nfse/core/VEZuNFSeXProvider.h"
#include "nfse/providers/ABRASF/LeituraABRASF.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/Provedores/fintelISS.h"
#include "platform/base/Documentos.h"

namespace NFSe {

void TNFSeW_fintelISS202::DefineIdRps() {
  NFSe.InfID.ID = "rps" + NFSe.IdentificacaoRps.Numero + NFSe.IdentificacaoRps.Serie;
}

TElementoXml TNFSeW_fintelISS202::GeraServico() { return {}; }

TElementoXml TNFSeW_fintelISS202::GeraListaServicos() {
  TElementoXml Lista = CriaNo("ListaServicos");
  std::vector<TElementoXml> Nos;
  GeraServicos(Nos);
  for (TElementoXml& No : Nos) Lista.Adiciona(No);
  return Lista;
}

void TNFSeW_fintelISS202::GeraServicos(std::vector<TElementoXml>& Nos) {
  Nos.clear();
  IVEZuNFSeXProvider& P = *Provider;
  const TDadosServico& S = NFSe.Servico;
  const bool Preparada =
      SomenteDigitos(NFSe.Prestador.Endereco.CodigoMunicipio) != MunicipioDescricaoLivre;
  const std::string Exigibilidade = P.CodificaExigibilidadeISS(S.ExigibilidadeISS);
  int32_t CodigoExigibilidade = 0;
  std::from_chars(Exigibilidade.data(), Exigibilidade.data() + Exigibilidade.size(),
                  CodigoExigibilidade);
  for (size_t I = 0; I < S.ItemServico.Count(); ++I) {
    const TItemServicoCollectionItem& Item = S.ItemServico.PegaItem(I);
    TElementoXml Servico = CriaNo("Servico");
    std::vector<TElementoXml> Valores;
    GeraValoresServico(static_cast<int>(I), Valores);
    for (TElementoXml& No : Valores) Servico.Adiciona(No);
    Servico.Adiciona(AdicionaNo(tcxTexto, "#20", "IssRetido", 1, 1, NrOcorrIssRetido,
                                P.CodificaSituacaoTributaria(S.Valores.IssRetido),
                                "Indicador de ISS Retido"));
    Servico.Adiciona(AdicionaNo(tcxTexto, "#29", "ItemListaServico", 1, 5,
                                NrOcorrItemListaServico, S.ItemListaServico,
                                "Lista Prestação de Serviços"));
    Servico.Adiciona(AdicionaNo(tcxTexto, "#30", "CodigoCnae", 1, 7, NrOcorrCodigoCnae,
                                SomenteDigitos(S.CodigoCnae),
                                "Classificação Nacional de Atividades Econômicas"));
    Servico.Adiciona(AdicionaNo(tcxTexto, "#31", "CodigoTributacaoMunicipio", 1, 20,
                                NrOcorrCodigoTributacaoMunicipio, S.CodigoTributacaoMunicipio,
                                "Codigo de tributação pelo ISSQN do municipio"));
    std::string Discriminacao = Item.Descricao;
    LeituraABRASF::TrocaSemCaixa(Discriminacao, ";", P.PegaConfigGeral().QuebradeLinha);
    Servico.Adiciona(AdicionaNo(tcxTexto, "#32", "Discriminacao", 1, 2000, NrOcorrDiscriminacao,
                                Discriminacao, "Discriminação do Serviço", Preparada));
    Servico.Adiciona(AdicionaNo(tcxTexto, "#33", "CodigoMunicipio", 1, 7, 1,
                                SomenteDigitos(S.CodigoMunicipio), "Código do Município"));
    Servico.Adiciona(AdicionaNo(tcxInteiro, "#34", "CodigoPais", 4, 4, NrOcorrCodigoPaisServico,
                                S.CodigoPais, "Código do País"));
    Servico.Adiciona(AdicionaNo(tcxInteiro, "#35", "ExigibilidadeISS", TamMinExigibilidadeISS,
                                TamMaxExigibilidadeISS, NrOcorrExigibilidadeISS,
                                CodigoExigibilidade,
                                "Indicador da Exigibilidade do ISS"));
    Servico.Adiciona(AdicionaNo(tcxInteiro, "#36", "MunicipioIncidencia", 7, 7,
                                NrOcorrMunicipioIncidencia, S.MunicipioIncidencia,
                                "Municipio de Incidencia"));
    Servico.Adiciona(AdicionaNo(tcxTexto, "#37", "NumeroProcesso", 1, 30, NrOcorrNumeroProcesso,
                                S.NumeroProcesso, "Número do Processo"));
    Nos.push_back(Servico);
  }
}

void TNFSeW_fintelISS202::GeraValoresServico(int Indice, std::vector<TElementoXml>& Nos) {
  const TItemServicoCollectionItem& Item =
      NFSe.Servico.ItemServico.PegaItem(static_cast<size_t>(Indice));
  TElementoXml Valores = CriaNo("Valores");
  Valores.Adiciona(AdicionaNo(tcxDecimal2, "#13", "ValorServicos", 1, 15, 1, Item.ValorTotal,
                              "Valor do Serviço"));
  Valores.Adiciona(AdicionaNo(tcxDecimal2, "#14", "ValorDeducoes", 1, 15, 1, Item.ValorDeducoes,
                              "Valor das deduções para ISSQN"));
  Valores.Adiciona(AdicionaNo(tcxDecimal2, "#21", "ValorIss", 1, 15, 1, Item.ValorISS,
                              "Valor do Imposto sobre Serviço"));
  Valores.Adiciona(
      AdicionaNo(FormatoAliq, "#25", "Aliquota", 1, 5, 1, Item.Aliquota, "Alíquota"));
  Valores.Adiciona(AdicionaNo(tcxDecimal2, "#13", "BaseCalculo", 1, 15, 1, Item.BaseCalculo, ""));
  Nos.assign(1, Valores);
}

TElementoXml TNFSeW_fintelISS202::GeraGrupoFinalDeclaracao() {
  const TValores& V = NFSe.Servico.Valores;
  TElementoXml Grupo = CriaNo("ValoresServico");
  const struct {
    const char *Id, *Tag, *Descricao;
    int32_t Ocorrencia;
    double Valor;
  } Totais[] = {
      {"#15", "ValorPis", "Valor do PIS", NrOcorrValorPis, V.ValorPis},
      {"#16", "ValorCofins", "Valor do COFINS", NrOcorrValorCofins, V.ValorCofins},
      {"#17", "ValorInss", "Valor do INSS", NrOcorrValorInss, V.ValorInss},
      {"#18", "ValorIr", "Valor do IR", NrOcorrValorIr, V.ValorIr},
      {"#19", "ValorCsll", "Valor do CSLL", NrOcorrValorCsll, V.ValorCsll},
      {"#21", "ValorIss", "Valor do Imposto sobre Serviço", NrOcorrValorIss, V.ValorIss},
      {"#13", "ValorLiquidoNfse", "Valor Liquido da NFS-e", 1, V.ValorLiquidoNfse},
      {"#13", "ValorServicos", "Valor do Serviço", 1, V.ValorServicos},
  };
  for (const auto& T : Totais)
    Grupo.Adiciona(AdicionaNo(tcxDecimal2, T.Id, T.Tag, 1, 15, T.Ocorrencia, T.Valor, T.Descricao));
  return Grupo;
}

}  // namespace NFSe
