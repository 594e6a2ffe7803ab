// The Simples Nacional rates of the current company by starting date: one
// row per date in the company, the date refused when another row of the
// company has it.
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"

namespace {

using CamposTela::Numero;

void ConfereDataAliquotasSimples(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  if (D.State() != TDataSetState::dsInsert && D.State() != TDataSetState::dsEdit) return;
  const TField& Data = D.FieldByName("Data");
  if (Data.IsNull()) return;
  if (ExisteCodigo("ALIQUOTASSIMPLES", "DATA", FormatDateTime("dd.mm.yyyy", Data.AsDateTime()),
                   {.PkDiferente = D.Pk(), .Iguais = {{"FK_EMPRESAS", TValor::Inteiro32(KvAmbiente().PkEmpresa())}}},
                   "", nullptr, true)) {
    Mensagem("Data já cadastrada", 1);
    Tela.MantemFoco();
  }
}

}  // namespace

extern const DefinicaoTela CadAliquotasSIMPLES{
    .Classe = "TCadAliquotasSIMPLES",
    .Caption = "Alíquotas de empresa enquadrada no SIMPLES",
    .Rotina = "AbreCadAliquotasSIMPLES",
    .Modulo = "DMCadAliquotasSIMPLES",
    .Provedor = "dspAliquotasSIMPLES",
    .DataSet = "cdsAliquotasSIMPLES",
    .Barra = {.Tabela = "ALIQUOTASSIMPLES", .Generator = "G_ALIQUOTASSIMPLES", .CampoChave = "Data",
              .CamposPesquisa = "Data|Data;"},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {{.Campo = "Data", .Caption = "Data", .Tipo = TTipoCampo::Data, .Nome = "DbEDData", .Obrigatorio = true},
               Numero("AliquotaICMS", "Alíquota ICMS", "99,99"),
               Numero("AliqTotalFabricacao", "Alíq.Total Fabricação", "99,99"),
               Numero("AliqTotalRevenda", "Alíq.Total Revenda", "99,99"),
               Numero("AliqTotalServicos", "Alíq.Total Serviços", "99,99")},
    .Colunas = {{.Campo = "Data", .Titulo = "Data", .Largura = 10},
                {.Campo = "AliqTotalFabricacao", .Titulo = "Aliq.Fabricação", .Largura = 12},
                {.Campo = "AliqTotalRevenda", .Titulo = "Aliq.Revenda", .Largura = 12},
                {.Campo = "AliqTotalServicos", .Titulo = "Aliq.Serviços", .Largura = 12},
                {.Campo = "AliquotaICMS", .Titulo = "Alíquota ICMS", .Largura = 12}},
    .Eventos = {{"cdsAliquotasSIMPLES", "AfterOpen",
                 [](TTelaGenerica& Tela) {
                   if (Tela.DataSet().IndexFieldNames().empty()) Tela.DataSet().SetIndexFieldNames("Data");
                 }},
                {"DbEDData", "OnExit", ConfereDataAliquotasSimples}},
};
