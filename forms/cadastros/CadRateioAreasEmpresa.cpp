// The area apportionment templates of the company scope: lines over the
// company's areas, at most 100 % in all. The key of a new row comes from
// the table's generator, a line's from its own.
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/forms/SelAreaEmpresa.h"
#include "forms/cadastros/CadRateio.h"
#include "platform/data/Field.h"

namespace {

const DefinicaoRateio RateioAreas{.Detalhe = "PercRateioAreas",
                                  .Percentual = "PercentualRateio",
                                  .Chave = "FK_AreasEmpresa",
                                  .CodigoEscolha = "CODIGO",
                                  .CodigoLinha = "CodigoAreas",
                                  .DescricaoLinha = "DescricaoAreas"};

}  // namespace

extern const DefinicaoTela CadRateioAreasEmpresa{
    .Classe = "TCadRateioAreasEmpresa",
    .Caption = "Rateio Áreas Empresa",
    .Rotina = "AbreCadRateioAreasEmpresa",
    .Modulo = "DMCadRateioAreas",
    .Provedor = "dspCadRateioAreas",
    .DataSet = "cdsRateioAreas",
    .Barra = {.Tabela = "RATEIOAREASEMPRESA",
              .Generator = "G_RATEIOAREASEMPRESA",
              .Numeracao = "RATEIO EMPRESAS",
              .CampoChave = "Codigo",
              .RotinaImpressao = "AbreSelRelatorioRateioAreasEmpresa",
              .CamposPesquisa = "CODIGO|Código;DESCRICAO|Descrição;"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 5,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 20, .Maiusculas = true, .Obrigatorio = true}},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 6},
                {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 20}},
    .Detalhes = {{.Nome = "PercRateioAreas",
                  .Caption = "Rateio Áreas",
                  .DataSet = "cdsPercRateioAreas",
                  .CampoAninhado = "QPercRateioAreas",
                  .Generator = "G_PERCRATEIOAREASEMPRESA",
                  .CampoChave = "FK_AreasEmpresa",
                  .Campos = {{.Campo = "FK_AreasEmpresa", .Caption = "Área", .Tipo = TTipoCampo::Lookup,
                              .Obrigatorio = true, .Lookup = "Areas"},
                             {.Campo = "PercentualRateio", .Caption = "% Rateio", .Tipo = TTipoCampo::Numero,
                              .Picture = "999,999999", .MesmaLinha = true}},
                  .Colunas = {{.Campo = "CodigoAreas", .Titulo = "Codigo", .Largura = 6},
                              {.Campo = "DescricaoAreas", .Titulo = "Descrição", .Largura = 40},
                              {.Campo = "PercentualRateio", .Titulo = "% Rateio", .Largura = 12}},
                  .Agregados = {{.Campo = "CalcTotalRateado", .Coluna = "PercentualRateio"}}}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* {
      extern const DefinicaoTela CadRateioAreasEmpresa;
      auto* Tela = new TCadRateio(Dono, CadRateioAreasEmpresa, RateioAreas);
      auto& Area = dynamic_cast<TKvDbLookupComboBox&>(*Tela->Detalhe("PercRateioAreas")->Controles.at("FK_AREASEMPRESA"));
      Area.OnClickBtnConsulta = [Tela](TComponent*, int& Chave) {
        Chave = AbreSelAreaEmpresa(Tela, Tela->Detalhe("PercRateioAreas")->DataSet.FieldByName("FK_AreasEmpresa").AsInteger());
      };
      return Tela;
    },
};
