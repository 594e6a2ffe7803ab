#include "regras/produtos/PadroesProduto.h"

std::vector<std::pair<std::string, TValor>> PadroesNovoProduto(const TConfigNovoProduto& Config, TDateTime Hoje) {
  const auto Texto = [](const char* S) { return TValor::Texto(S); };
  const auto Chave = [](int K) { return TValor::Inteiro32(K); };
  const bool Servicos = Config.TipoEmpresa == "S";
  const bool Simples = Config.SimplesNacional != "N";
  const int Unidade = Config.UnidadeMedidaDefault;
  const int TipoBarras = Config.TipoCodigoBarras != 0 ? Config.TipoCodigoBarras : 1;
  return {
      {"DataCadastro", TValor::Data(Hoje)},
      {"Ativo", Texto("S")},
      {"FabricacaoPropria", Texto("N")},
      {"ControlaLoteProduto", Texto("N")},
      {"ControlaNumeroSerie", Texto("N")},
      {"ProduzidoEscalaRelevante", Texto("S")},
      {"UsaModelagemDinamica", Texto("S")},
      {"FatorCustoIndiretoProducao", Chave(100)},
      {"CalculaComissao", Texto("S")},
      {"FK_TipoProduto", Chave(Servicos ? TipoProdutoServico : Config.TipoEmpresa == "I" ? 5 : 1)},
      {"FK_SituacaoTributariaIcms", Chave(Servicos ? 6 : 1)},
      {"TributadoInss", Texto(Servicos ? "S" : "N")},
      {"ControlaEstoque", Texto(Servicos ? "N" : "S")},
      {"FK_SituacaoTributariaIpi", Chave(Config.TipoEmpresa == "I" && !Simples ? 1 : 4)},
      {"FK_EnquadramentoIPI", Chave(999)},
      {"FK_TipoCalculoPisCofins", Chave(1)},
      {"FK_SituacaoTributariaPis", Chave(Simples ? 99 : 1)},
      {"FK_SituacaoTributariaCofins", Chave(Simples ? 99 : 1)},
      {"AliquotaPis", Simples ? TValor() : Config.AliquotaPis},
      {"AliquotaCofins", Simples ? TValor() : Config.AliquotaCofins},
      {"FK_OrigemMercadoria", Chave(1)},
      {"AliquotaIcms", Config.AliquotaIcmsPadrao},
      {"FK_UnidadeEstoque", Unidade ? Chave(Unidade) : TValor()},
      {"FK_UnidadeCompra", Unidade ? Chave(Unidade) : TValor()},
      {"FK_UnidadeSaida", Unidade ? Chave(Unidade) : TValor()},
      {"FK_TipoCodigoBarras", Chave(TipoBarras)},
      {"FK_TipoCodigoBarrasEmbalagem", Chave(TipoBarras)},
  };
}
