#include "forms/compras/SelRelNecessidadeDeCompra.h"

#include "Lib/core/DMKovraLoja.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/base/Texto.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/funcoes/LibFuncoesNumero.h"

extern const DefinicaoTela SelRelNecessidadeDeCompra;

std::string TituloNecessidadeCompra(const std::string& Limite, const std::string& Percentual, bool ComAcrescimo) {
  return "Necessidade de Compras - Data Limite: " + Limite +
         (ComAcrescimo ? " " + Percentual + "% de Acréscimo ao Estoque Mínimo" : std::string());
}

TSelRelNecessidadeDeCompra::TSelRelNecessidadeDeCompra(TComponent* Dono)
    : TSelecaoRelatorioTela(Dono, SelRelNecessidadeDeCompra) {
  CriaFiltros(*this, Disposicao(), PanelDados(), 2);
  DBLCConfiguracao = CaixaConfiguracao(*this, Disposicao(), 118);
  Termina();
}

std::vector<std::string> TSelRelNecessidadeDeCompra::Linhas() {
  const TParametrosNecessidade P = ValoresFiltros();
  const auto Chave = [](const char* Nome, int Valor) { return std::string(Nome) + "=" + std::to_string(Valor); };
  const auto SimNao = [](const char* Nome, bool Valor) { return std::string(Nome) + (Valor ? "='S'" : "='N'"); };
  return {LinhaEmpresa(),
          LinhaGrupo(),
          Chave("iFK_GradeProduto", P.GradeProduto),
          Chave("iFK_Estoque", P.Estoque),
          Chave("iFK_Marca", P.Marca),
          Chave("iFK_Grupo", P.Grupo),
          Chave("iFK_AtributoGrade", P.AtributoGrade),
          Chave("iFK_Fornecedor", P.Fornecedor),
          Chave("iFK_TipoProduto", P.TipoProduto),
          LinhaData("dLimite", *EDDataLimite),
          SimNao("sSoAbaixoEstoqueMinimo", P.SoAbaixoMinimo),
          "nPercentualEstoqueMinimo=" + P.Percentual.ParaTexto(),
          SimNao("sConsideraPedidoCompra", P.PedidoCompra),
          SimNao("sConsideraPedidoVenda", P.PedidoVenda),
          SimNao("sConsideraRequisicao", P.Requisicao),
          SimNao("sConsideraReservaOP", P.ReservaOP),
          SimNao("sConsideraCotacao", P.Cotacao),
          SimNao("sConsideraOrdemProducao", P.OrdemProducao),
          "sFabricacaoPropria='" + P.FabricacaoPropria + "'"};
}

std::string TSelRelNecessidadeDeCompra::Titulo() {
  // An empty date shows as nothing, the percentage without the picture's blanks.
  return TituloNecessidadeCompra(EDDataLimite->LeValorData() == 0 ? std::string() : EDDataLimite->Text(),
                                 Utf8::Apara(EDPercentual->Text()), !EDPercentual->LeAsBCD().EhZero());
}

extern const DefinicaoTela SelRelNecessidadeDeCompra{
    .Classe = "TSelRelNecessidadeDeCompra",
    .Caption = "Seleção Relatório de Necessidade de Compra",
    .Rotina = "AbreSelRelNecessidadeDeCompra",
    .Argumentos = "",
    .Tipo = TTipoTela::Parametros,
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelRelNecessidadeDeCompra(Dono); },
    .Abertura = [](TComponent* Dono,
                   const std::vector<int>&) { return AbreSelecaoRelatorio<TSelRelNecessidadeDeCompra>(Dono, true); },
};
