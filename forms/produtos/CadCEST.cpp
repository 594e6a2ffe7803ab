#include "forms/produtos/CadCEST.h"

#include <memory>

#include "Lib/controls/CLibToolBar.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"

extern const DefinicaoTela CadCEST{
    .Classe = "TCadCEST",
    .Caption = "Código Especificação da Situação Tributária - CEST",
    .Rotina = "AbreCadCEST",
    .Modulo = "DMCadCEST",
    .Provedor = "dspCEST",
    .DataSet = "cdsCEST",
    .Barra = {.Tabela = "CEST",
              .CampoChave = "Codigo",
              .Inclui = false,
              .Exclui = false,
              .Altera = false,
              .CamposPesquisa = "Codigo|Código;NCM|NCM/SH;Descricao|Descrição;"},
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tamanho = 9, .Picture = "99.999.99"},
               {.Campo = "NCM", .Caption = "NCM/SH", .Tamanho = 250, .TamanhoDigitado = 80},
               {.Campo = "Descricao", .Caption = "Descrição", .Tipo = TTipoCampo::Memo, .Tamanho = 1024,
                .TamanhoDigitado = 80}},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código"},
                {.Campo = "NCM", .Titulo = "NCM/SH", .Largura = 30},
                {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 60}},
};

void AbreCadCEST(TComponent* Dono, int Chave, std::string& Codigo) {
  std::unique_ptr<TTelaGenerica> Tela(new TTelaGenerica(Dono, CadCEST));
  if (!Tela->Abre(Chave)) return;
  Tela->ShowModal();
  if (Tela->Barra().PkRetorno != 0) Codigo = Tela->DataSet().FieldByName("Codigo").AsString();
}
