// The product export layouts: the ordered pieces of a line, each a product
// column, a fixed text or a calculated expression, and the transfer text
// that carries a layout to another installation.
#include "Lib/controls/CLibToolBar.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/DefinicaoTela.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/produtos/CadConfigExportacaoProdutosRegras.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"

namespace RC = RegrasConfigExportacaoProdutos;

extern const DefinicaoTela CadConfigExportacaoProdutos;

namespace {

class TCadConfigExportacaoProdutos : public TTelaGenerica {
public:
  explicit TCadConfigExportacaoProdutos(TComponent* Dono) : TTelaGenerica(Dono, CadConfigExportacaoProdutos) {
    Detalhe("Campos")->DataSet.SetIndexFieldNames("Ordem");
    // Editing starts with the product data's columns in the "Campo" list.
    auto Edicao = Barra().OnAfterModoEdicao;
    Barra().OnAfterModoEdicao = [this, Edicao](TComponent* Sender) {
      if (Edicao) Edicao(Sender);
      RC::CarregaCampos(*this);
    };
  }
};

}  // namespace

extern const DefinicaoTela CadConfigExportacaoProdutos{
    .Classe = "TCadConfigExportacaoProdutos",
    .Caption = "Configuração Exportação de Produtos",
    .Rotina = "AbreCadConfigExportacaoProdutos",
    .Modulo = "DMCadConfigExportacaoProdutos",
    .Provedor = "dspConfigExportacaoProdutos",
    .DataSet = "cdsConfigExportacaoProdutos",
    .Barra = {.Tabela = "CONFIGEXPORTACAOPRODUTOS",
              .Generator = "G_CONFIGEXPORTACAOPRODUTOS",
              .Numeracao = "CONFIGURACAÇÃO EXPORTAÇÃO PRODUTOS",
              .CampoChave = "Codigo",
              .SelectPrimeiro = true,
              .CamposPesquisa = "Codigo|Código;Descricao|Descrição;"},
    .Campos = {{.Campo = "Codigo",
                .Caption = "Código",
                .Tipo = TTipoCampo::Numero,
                .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 50, .Obrigatorio = true},
               CamposTela::Texto("NomeArquivo", "Nome do Arquivo", 50),
               CamposTela::Texto("CaminhoArquivo", "Diretório", 100, false, 60)},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 6},
                {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 40},
                {.Campo = "NomeArquivo", .Titulo = "Nome do Arquivo", .Largura = 30}},
    .Detalhes = {{.Nome = "Campos",
                  .Caption = "Campos",
                  .DataSet = "cdsCamposExportacaoProduto",
                  .CampoAninhado = "QCamposExportacaoProduto",
                  .Generator = "G_CAMPOSEXPORTACAOPRODUTO",
                  .CampoNumeracao = "Ordem",
                  .CampoChave = "Ordem",
                  // A number in use opens its place: the pieces are renumbered once it is saved.
                  .AceitaRepetidos = true,
                  .Campos = {{.Campo = "Ordem", .Caption = "Ordem", .Tipo = TTipoCampo::Numero, .Obrigatorio = true,
                              .Digitos = 3},
                             {.Campo = "Campo", .Caption = "Campo", .Tipo = TTipoCampo::Lista, .Tamanho = 50,
                              .TamanhoDigitado = 30},
                             {.Campo = "TextoFixo", .Caption = "Texto Fixo", .Tamanho = 500, .TamanhoDigitado = 50},
                             {.Campo = "Calculado", .Caption = "Calculado", .Tamanho = 500, .TamanhoDigitado = 50}},
                  .Colunas = {{.Campo = "Ordem", .Titulo = "Ordem", .Largura = 6},
                              {.Campo = "CalcCampoTextoCalc", .Titulo = "Campo / Texto Fixo / Calculado", .Largura = 60}},
                  .Calculados = {{.Campo = "CalcCampoTextoCalc",
                                  .Tamanho = 1050,
                                  .Calcula = [](const TClientDataSet& L) {
                                    return TValor::Texto(L.FieldByName("CAMPO").AsString() +
                                                         L.FieldByName("TEXTOFIXO").AsString() +
                                                         L.FieldByName("CALCULADO").AsString());
                                  }}}}},
    .Botoes = {{"BtnExporta", "Exporta"}, {"BtnImporta", "Importa"}},
    .Eventos = {{"DBCBCampoCampos", "OnExit", RC::SoCampo},
                {"DBEDTextoFixoCampos", "OnExit", RC::SoTextoFixo},
                {"DBEDCalculadoCampos", "OnExit", RC::SoCalculado},
                {"BtnGravaCampos", "OnAfterClick", RC::RenumeraPecas},
                {"BtnExporta", "OnClick", RC::Exporta},
                {"BtnImporta", "OnClick", RC::Importa}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadConfigExportacaoProdutos(Dono); },
};
