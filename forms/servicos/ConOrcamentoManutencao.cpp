// "Consulta Orçamento Manutenção": the company's maintenance quotations the
// selection's filters find, each with its items, customer and invoices.
#include <memory>
#include <vector>

#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/servicos/ConServicoManutencao.h"

// Describes and opens the maintenance quotation query. The form class hands its base the names
// that tell quotations from orders, and the base reads the rows, their items and the registers
// behind the buttons. Two ways lead in: AbreConOrcamentoManutencao takes a caller's filters, while
// the definition's Abertura checks a right and uses empty ones. Both build the form, set the
// filters, open the rows and show the form only if that worked. The definition is declared ahead
// because the constructor names it before its body.
extern const DefinicaoTela ConOrcamentoManutencao;

namespace {

class TConOrcamentoManutencao : public TConServicoManutencao {
public:
  // PK is the column whose value fills iFK_OrcamentoManutencao when a row's items are read. The
  // base also compares that parameter name to decide on the APROVADO column, so renaming it here
  // alone would drop the column.
  explicit TConOrcamentoManutencao(TComponent* Dono)
      : TConServicoManutencao(Dono, ConOrcamentoManutencao, "dspItensOrcamento", "iFK_OrcamentoManutencao", "PK") {}
};

// A form of another class raises std::bad_cast. The base type is enough, since AbreNota and
// AbreRegistro belong to it.
TConServicoManutencao& ConsultaOrcManut(TTelaGenerica& T) { return dynamic_cast<TConServicoManutencao&>(T); }

}  // namespace

void AbreConOrcamentoManutencao(TComponent* Dono, const TFiltrosServicoManutencao& Filtros) {
  // Comes before the form is built, because the constructor reads the store's decimals once and
  // keeps them for the item formats.
  RecarregaConfiguracaoLoja();
  std::unique_ptr<TConOrcamentoManutencao> Tela(new TConOrcamentoManutencao(Dono));
  Tela->Prepara(Filtros);
  bool Aberta = false;
  ExecutaAguardandoMetodo(Tela.get(), "Preparando Consulta", [&] { Aberta = Tela->Abre(0); });
  if (Aberta) ExibeModal(*Tela);
}

// The names in Filtros pair by position with the eight values Prepara sends, so neither list can
// be reordered alone.
extern const DefinicaoTela ConOrcamentoManutencao{
    .Classe = "TConOrcamentoManutencao",
    .Caption = "Consulta Orçamento Manutenção",
    .Rotina = "AbreConOrcamentoManutencao",
    .Argumentos = "",
    .Modulo = "DMConAssistenciaTecnica",
    .Provedor = "dspOrcamentos",
    .DataSet = "cdsOrcamentos",
    .Tipo = TTipoTela::Consulta,
    .Colunas = {{.Campo = "CODIGO", .Titulo = "Código", .Largura = 8},
                {.Campo = "DATA", .Titulo = "Data", .Largura = 10},
                {.Campo = "NUMERODESERIE", .Titulo = "Número de Série", .Largura = 16},
                {.Campo = "CONTROLEPATRIMONIAL", .Titulo = "Contr.Patrimonial", .Largura = 14},
                {.Campo = "GARANTIA", .Titulo = "Gar.", .Largura = 4},
                {.Campo = "NOMECLIENTE", .Titulo = "Cliente", .Largura = 30},
                {.Campo = "VALORTOTAL", .Titulo = "Valor Total", .Largura = 12},
                {.Campo = "DESCRICAOSITUACAO", .Titulo = "Situação", .Largura = 20}},
    .Botoes = {{"BtnCliente", "Cliente"},
               {"BtnOrcamento", "Orçamento"},
               {"BtnNFEntrada", "NF Entrada"},
               {"BtnNFRemessa", "NF Remessa"},
               {"BtnNFVenda", "NF Venda"},
               {"BtnNFServico", "NF Serviço"}},
    .Eventos = {{"BtnCliente", "OnClick",
                 [](TTelaGenerica& T) { ConsultaOrcManut(T).AbreRegistro("FK_ENTIDADES", "AbreCadClientes"); }},
                {"BtnOrcamento", "OnClick",
                 [](TTelaGenerica& T) { ConsultaOrcManut(T).AbreRegistro("PK", "AbreCadOrcamentoManutencao"); }},
                {"BtnNFEntrada", "OnClick",
                 [](TTelaGenerica& T) {
                   // The entry invoice may sit in either of two registers, and AbreNota skips a
                   // key of 0. With FK_NFSENTRADA 0 and FK_NFEENTRADA 57, only the second call
                   // opens a register, on 57.
                   ConsultaOrcManut(T).AbreNota("FK_NFSENTRADA", "AbreCadNotaFiscalSaida");
                   ConsultaOrcManut(T).AbreNota("FK_NFEENTRADA", "AbreCadNotaFiscalEntrada");
                 }},
                {"BtnNFRemessa", "OnClick",
                 [](TTelaGenerica& T) { ConsultaOrcManut(T).AbreNota("FK_NFSREMESSA", "AbreCadNotaFiscalSaida"); }},
                {"BtnNFVenda", "OnClick",
                 [](TTelaGenerica& T) { ConsultaOrcManut(T).AbreNota("FK_NFSVENDA", "AbreCadNotaFiscalSaida"); }},
                {"BtnNFServico", "OnClick",
                 [](TTelaGenerica& T) { ConsultaOrcManut(T).AbreNota("FK_NFSSERVICO", "AbreCadNotaFiscalServico"); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TConOrcamentoManutencao(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          // Opened by its routine: its selection's right, then every row.
          if (!VerificaDireito("SelConServicoManutencao", TipoDireito::Acesso)) return 0;
          const std::unique_ptr<TConOrcamentoManutencao> Tela(new TConOrcamentoManutencao(Dono));
          Tela->Prepara({});
          if (Tela->Abre(0)) Tela->ShowModal();
          // The result is 0 whether the form was shown, failed to open or was refused for lack of
          // the right.
          return 0;
        },
    .Consulta = {.Filtros = {"iFK_Empresas", "dInicial", "dFinal", "sGarantia", "iFK_Entidades", "iFK_Situacao",
                             "sNumeroDeSerie", "sControlePatrimonial"},
                 .PorPacotes = true},
};
