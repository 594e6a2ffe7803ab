// The invoice operations of the company scope: which taxes are computed,
// whether titles are generated, the party the document asks for, the
// service data and the nature by the destination of the goods.
#include "Lib/controls/CLibCustomDbComboBox1.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "forms/cadastros/CadOpNotaFiscalRegras.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"

namespace {

using CamposTela::Lookup;
using CamposTela::SimNao;

// The six percentage fields of the definition below all come through here, so they share one
// format. MesmaLinha is set for % Cofins and % CSLL, which directly follow % Pis and % IR in their
// lists.
DefinicaoCampo Percentual(const char* Campo, const char* Caption, bool MesmaLinha = false) {
  return CamposTela::Numero(Campo, Caption, "99,99", MesmaLinha);
}

// The rules on the choices that drive them, and the lookups' parameters.
class TCadOpNotaFiscal : public TTelaGenerica {
public:
  // Only connects events; the rules themselves are functions of RegrasOpNotaFiscal that receive
  // the form. The base constructor has run by the time this body starts, and the body depends on
  // it having created the controls, since it looks them up by field name. Handlers capture this,
  // so they are valid only as long as the form is.
  TCadOpNotaFiscal(TComponent* Dono, const DefinicaoTela& Definicao) : TTelaGenerica(Dono, Definicao) {
    // The cast needs a list combo and throws std::bad_cast otherwise, so the definition's "Tipo"
    // field has to keep the Lista type. Renaming the field there means renaming it here and in the
    // loop below.
    auto& Tipo = dynamic_cast<TKvDbComboBox&>(*ControleDoCampo("Tipo"));
    // Assigned outright, as are the two lookup rules and the two click rules; only the enter, exit
    // and edit-mode handlers further down carry an earlier handler along.
    Tipo.OnAfterDiplayEdits = [this](TComponent*) { RegrasOpNotaFiscal::AplicaTipo(*this); };
    // Attaches one rule to one lookup field. Fn is a plain function pointer, so a rule must be a
    // free function taking the form and cannot carry state.
    auto Regra = [this](const char* Campo, void (*Fn)(TTelaGenerica&)) {
      // Fn is captured by value because the event fires long after Regra has returned; a reference
      // to its parameter would dangle. For "FK_SituacaoTributariaIss" the stored handler thus ends
      // up calling AplicaSituacaoIss with this form. The cast also ties the field to the Lookup
      // type in the definition.
      dynamic_cast<TKvDbLookupComboBox&>(*ControleDoCampo(Campo)).OnAfterDisplayEdits = [this, Fn](TComponent*) {
        Fn(*this);
      };
    };
    Regra("FK_ClassificacaoOpNota", RegrasOpNotaFiscal::AplicaClassificacao);
    Regra("FK_SituacaoTributariaIss", RegrasOpNotaFiscal::AplicaSituacaoIss);
    // No cast is needed here, as OnClick is reached through the general control type; the
    // definition makes both clicked fields with SimNao.
    ControleDoCampo("GeraFinanceiro")->OnClick = [this](TComponent*) {
      RegrasOpNotaFiscal::AplicaGeraFinanceiro(*this);
    };
    ControleDoCampo("EmissaoEmNotaPropria")->OnClick = [this](TComponent*) {
      RegrasOpNotaFiscal::AplicaNotaPropria(*this);
    };
    // Both controls get the same pair of handlers, which bracket a visit: GuardaTipoFinalidade
    // runs as the focus arrives, before the user can alter the value, and
    // DefineSolicitaClienteFornecedor runs as it leaves. The pair also runs when the user merely
    // passes through without changing anything. Since either field can be visited alone, the enter
    // step has to be wired on both and not just on the first.
    for (const char* Campo : {"Tipo", "FK_FinalidadeEmissaoNF"}) {
      TWinControl* Controle = ControleDoCampo(Campo);
      // Anterior is initialised while the lambda is being built, before the assignment replaces
      // OnEnter, so it holds the earlier handler. Reading OnEnter inside the body instead would
      // find this same handler and call itself without end.
      Controle->OnEnter = [this, Anterior = Controle->OnEnter](TComponent* Sender) {
        // A control may have had no handler, and an empty one must not be called. The earlier one
        // runs first, so its effects are in place when the rule starts.
        if (Anterior) Anterior(Sender);
        RegrasOpNotaFiscal::GuardaTipoFinalidade(*this);
      };
      // A separate copy is taken for the exit event, so the enter and exit chains stay independent
      // and each control keeps its own earlier handlers.
      Controle->OnExit = [this, Anterior = Controle->OnExit](TComponent* Sender) {
        if (Anterior) Anterior(Sender);
        RegrasOpNotaFiscal::DefineSolicitaClienteFornecedor(*this);
      };
    }
    // Done once per form, during construction, whereas the edit-mode rules below run again on each
    // change to that mode.
    RegrasOpNotaFiscal::LigaParametrosLookups(*this);
    // Chained like the focus handlers: the bar's earlier edit-mode handler runs first and
    // ModoEdicao after it, so the rules of this form act on the state the earlier handler leaves.
    // Swapping the two calls would let the earlier handler override them.
    Barra().OnAfterModoEdicao = [this, Anterior = Barra().OnAfterModoEdicao](TComponent* Sender) {
      if (Anterior) Anterior(Sender);
      RegrasOpNotaFiscal::ModoEdicao(*this);
    };
  }
};

}  // namespace

// The constructor finds its controls by the field names used here, wherever they stand: Tipo and
// the classification are in the main field list, the purpose and GeraFinanceiro on the first page,
// and the ISS situation on the service page. Moving a field between pages therefore leaves the
// rules attached, but renaming it or changing its type does not. Padroes gives a new row its
// starting values, such as key 1 for the three required lookups and "S" for GeraFinanceiro.
// Eventos binds two further rules to the dataset by name, the same name as in DataSet, for after
// an insert and after an open.
extern const DefinicaoTela CadOpNotaFiscal{
    .Classe = "TCadOpNotaFiscal",
    .Caption = "Operação de Entrada e Saida de Notas Fiscais",
    .Rotina = "AbreCadOpNotaFiscal",
    .Modulo = "DMCadOpNotaFiscal",
    .Provedor = "dspCadOpNotaFiscal",
    .DataSet = "cdsOpNotaFiscal",
    .Barra = {.Nome = "TBarOpNotaFiscal",
              .Tabela = "OPNOTAFISCAL",
              .Generator = "G_OPNOTAFISCAL",
              .Numeracao = "OPERAÇÃO NOTAS",
              .CampoChave = "CodigoOpNota",
              .SelectPrimeiro = true,
              .RotinaImpressao = "AbreSelRelatorioOperacaoNota",
              .CamposPesquisa = "CODIGOOPNOTA|Código;DESCRICAO|Descrição;TIPO|Tipo;"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = {{.Campo = "CodigoOpNota", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Nome = "DbENCodigo",
                .Digitos = 2, .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 30, .Obrigatorio = true},
               {.Campo = "Tipo", .Caption = "Tipo", .Tipo = TTipoCampo::Lista, .Nome = "DbCBTipoOperacao",
                .Tamanho = 1, .Maiusculas = true, .Obrigatorio = true, .ItensFixos = {"E-Entrada", "S-Saída"}},
               {.Campo = "FK_ClassificacaoOpNota", .Caption = "Classificação da Operação", .Tipo = TTipoCampo::Lookup,
                .Obrigatorio = true, .Lookup = "ClassificacaoOpNota"}},
    .Paginas =
        {{.Nome = "TabPrincipal",
          .Caption = "Principal",
          .Campos = {{.Campo = "FK_FinalidadeEmissaoNF", .Caption = "Finalidade Emissão Nota Fiscal",
                      .Tipo = TTipoCampo::Lookup, .Obrigatorio = true, .Lookup = "FinalidadeEmissaoNF"},
                     {.Campo = "FK_Historico", .Caption = "Histórico", .Tipo = TTipoCampo::Lookup,
                      .Lookup = "HistoricosOperacao"},
                     SimNao("ControlaExpedicao", "Controla Expedição de Produtos"),
                     SimNao("GeraFinanceiro", "Gera Financeiro"),
                     SimNao("DefineParcelamentoPedido", "Define Parcelas no Pedido"),
                     SimNao("ParcelamentoObrigatorio", "Definição Parcelamento Obrigatório"),
                     SimNao("FinanceiroPeloCaixa", "Gera Financeiro pelo Caixa"),
                     SimNao("AtualizaUltimaCompraProduto", "Atualiza Última Compra"),
                     SimNao("EmissaoEmNotaPropria", "Emissão em Nota Própria"),
                     SimNao("OperacaoBeneficiamento", "Operação de Beneficiamento"),
                     SimNao("OperacaoVenda", "Operação de Venda"),
                     SimNao("CalculaIcms", "Operação Tributada de Icms"),
                     SimNao("CalculaIpi", "Operação Tributada de Ipi"),
                     SimNao("CalculaIcmsSubstTrib", "Operação Tributada de Icms Substituição Tributária"),
                     SimNao("CalculaPis", "Operação Tributada de Pis"),
                     SimNao("CalculaCofins", "Operação Tributada de Cofins"),
                     SimNao("CalculaII", "Operação Tributada de Imp.de  Importação - I.I."),
                     SimNao("OperacaoImportacao", "Operação de Importação"),
                     SimNao("RecalculoAutomaticoImpostos", "Recálculo Automático dos Impostos"),
                     SimNao("EntradaAssistTecnica", "Entrada na Assistência Técnica"),
                     SimNao("EntradaParaOrcamento", "Entrada Para Orçamento"),
                     SimNao("BasePisCofinsManual", "Base Pis/Cofins Manual"),
                     SimNao("PrecoMedioValorUnitario", "Sugere Preço Médio no Valor Unitário"),
                     SimNao("ControlaEstoqueTerceiros", "Controla Estoque de/com Terceiros"),
                     SimNao("CalculaPartilhaIcms", "Operação Partilha do Icms (Difal)"),
                     {.Campo = "SolicitaClienteFornecedor", .Caption = "Solicitar", .Tipo = TTipoCampo::Opcoes,
                      .Opcoes = {{"Cliente", "C"}, {"Fornecedor", "F"}}}},
          .Grupos = {{.Nome = "GrpServicoZFM",
                      .Caption = "Serviço / ZFM",
                      .Campos = {Percentual("PercentualPis", "% Pis"),
                                 Percentual("PercentualCofins", "% Cofins", true)}}}},
         {.Nome = "TabServico",
          .Caption = "Serviço",
          .Campos = {{.Campo = "CodigoServico", .Caption = "Cód. do Serviço", .Tamanho = 9},
                     {.Campo = "FK_SituacaoTributariaIss", .Caption = "Situação Tributária Iss",
                      .Tipo = TTipoCampo::Lookup, .Obrigatorio = true, .Lookup = "SituacaoTributariaIss"},
                     Percentual("PercentualIss", "% ISS"),
                     SimNao("RetemIss", "Retém ISS"),
                     Percentual("PercentualInss", "% INSS"),
                     SimNao("AbateEquiptosVTRetencaoInss", "Abate Equiptos e VT do INSS"),
                     Percentual("PercentualIr", "% IR"),
                     Percentual("PercentualCsll", "% CSLL", true),
                     {.Campo = "CodigoTributacaoMunicipio", .Caption = "Cód.Tributação no Município", .Tamanho = 20},
                     {.Campo = "FK_OpNotaFiscalServConjugada", .Caption = "Operação para Nota de Serviço",
                      .Tipo = TTipoCampo::Lookup, .Lookup = "OpNotaServicoConjugada"}}},
         {.Nome = "TabNaturezas",
          .Caption = "Naturezas",
          .Campos = {Lookup("FK_NaturezaLocal", "Natureza no Estado", "NaturezasFiscaisLocal"),
                     Lookup("FK_NaturezaInterestadual", "Natureza fora do Estado", "NaturezasFiscaisInterestadual"),
                     Lookup("FK_NaturezaInternacional", "Natureza fora do País", "NaturezasFiscaisInternacional"),
                     Lookup("FK_NaturezaConsumidor", "Natureza Venda Consumidor Final",
                            "NaturezasFiscaisConsumidor"),
                     Lookup("FK_NaturezaZFM", "Natureza Venda Zona Franca", "NaturezasFiscaisZFM"),
                     Lookup("FK_NaturezaEstadualSTrib", "Natureza Substituição Tributária no Estado",
                            "NaturezasFiscaisEstadualSTrib"),
                     Lookup("FK_NaturezaInterestadualSTrib", "Natureza Substituição Tributária fora do Estado",
                            "NaturezasFiscaisInterestadualSTrib")}}},
    .Colunas = {{.Campo = "CodigoOpNota", .Titulo = "Código", .Largura = 6},
                {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 30},
                {.Campo = "Tipo", .Titulo = "Tipo", .Largura = 4},
                {.Campo = "GeraFinanceiro", .Titulo = "Gera Financeiro", .Largura = 6},
                {.Campo = "ControlaExpedicao", .Titulo = "Controla Expedição", .Largura = 6},
                {.Campo = "CalculaIcms", .Titulo = "Calcula ICMS", .Largura = 6},
                {.Campo = "CalculaIpi", .Titulo = "Calcula IPI", .Largura = 6},
                {.Campo = "AtualizaUltimaCompraProduto", .Titulo = "Atualiza Ultima Compra Produto", .Largura = 6},
                {.Campo = "PercentualIr", .Titulo = "% IR", .Largura = 6},
                {.Campo = "PercentualIss", .Titulo = "% ISS", .Largura = 6}},
    .Padroes = {{"FK_ClassificacaoOpNota", "1"},
                {"FK_FinalidadeEmissaoNF", "1"},
                {"FK_SituacaoTributariaIss", "1"},
                {"ControlaExpedicao", "N"},
                {"GeraFinanceiro", "S"},
                {"DefineParcelamentoPedido", "S"},
                {"FinanceiroPeloCaixa", "N"},
                {"AtualizaUltimaCompraProduto", "S"},
                {"EmissaoEmNotaPropria", "N"},
                {"OperacaoBeneficiamento", "N"},
                {"OperacaoVenda", "N"},
                {"CalculaIcmsSubstTrib", "N"},
                {"CalculaII", "N"},
                {"OperacaoImportacao", "N"},
                {"RecalculoAutomaticoImpostos", "S"},
                {"EntradaAssistTecnica", "N"},
                {"EntradaParaOrcamento", "N"},
                {"BasePisCofinsManual", "N"},
                {"PrecoMedioValorUnitario", "N"},
                {"ControlaEstoqueTerceiros", "N"},
                {"CalculaPartilhaIcms", "N"}},
    .Eventos = {{"cdsOpNotaFiscal", "AfterInsert", RegrasOpNotaFiscal::NovaOperacao},
                {"cdsOpNotaFiscal", "AfterOpen", RegrasOpNotaFiscal::Ordena}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* {
      // The lambda captures nothing and receives only the owner, so the definition is reached by
      // name. This redeclares the object at namespace scope and creates no second one.
      extern const DefinicaoTela CadOpNotaFiscal;
      // Building the derived class is what attaches the rules; a plain TTelaGenerica made from the
      // same definition would not run this constructor. The caller gets it as a base pointer, with
      // Dono handed on as the owner.
      return new TCadOpNotaFiscal(Dono, CadOpNotaFiscal);
    },
};
