// The orders that ask a supplier to carry out an external phase of a
// production order: the supplier and contact, the production order with its
// product and quantity, the phase, the weights and the total by the net
// weight, an order on an outgoing invoice locked and that invoice opened
// from it, printed through its emission dialog.
#include <memory>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "regras/producao/PedidoFaseExterna.h"

extern const DefinicaoTela CadPedidoFaseExterna;

namespace CT = CamposTela;

namespace {

inline const char* const MensagemPedidoComNota = "Pedido já possui Nota Fiscal gerada";

bool PedidoFaseExternaEmEdicao(const TClientDataSet& D) {
  return D.State() == TDataSetState::dsEdit || D.State() == TDataSetState::dsInsert;
}

void NovoPedidoFaseExterna(TTelaGenerica& Tela) {
  TKvClientDataSet& P = Tela.DataSet();
  P.FieldByName("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
  P.FieldByName("FK_USUARIOS").SetAsInteger(KvAmbiente().iPkUsuario);
  P.FieldByName("DATAEMISSAO").SetAsDateTime(Date());
}

void ParametrosPedidoFaseExterna(TTelaGenerica& Tela) {
  Tela.DataSet().Params.ParamByName("FK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
}

// Leaving the code for anywhere but the toolbar: another order of the
// company with it refuses it.
void ConfereCodigoPedidoFaseExterna(TTelaGenerica& Tela) {
  if (!PedidoFaseExternaEmEdicao(Tela.DataSet())) return;
  const TWinControl* Destino = Tela.ControleEntrando();
  if (Destino && Destino->Parent() == static_cast<TWinControl*>(&Tela.Barra())) return;
  if (Tela.RecusaCodigoExistente("CODIGO")) Tela.MantemFoco();
}

bool FornecedorInativoFaseExterna(TTelaGenerica& Tela) {
  const int Fornecedor = Tela.DataSet().FieldByName("FK_ENTIDADES").AsInteger();
  if (Fornecedor == 0) return false;
  const TValor Situacao = ValorCampoPorPk("ENTIDADES", "FK_SITUACAO", Fornecedor);
  return !Situacao.EhNulo() && Situacao.ComoInteiro() == 2;
}

void ConfereFornecedorFaseExterna(TTelaGenerica& Tela) {
  if (!PedidoFaseExternaEmEdicao(Tela.DataSet()) || !FornecedorInativoFaseExterna(Tela)) return;
  Mensagem("Fornecedor Inativo.", 1);
  Tela.MantemFoco();
}

// The save of an inactive supplier's order is refused with the focus on the supplier.
void ConfereGravacaoFaseExterna(TTelaGenerica& Tela) {
  if (!FornecedorInativoFaseExterna(Tela)) return;
  Mensagem("Fornecedor Inativo.", 1);
  Tela.Barra().BotaoGrava()->InterrompeProcesso();
  if (auto* Fornecedor = dynamic_cast<TKvDbLookupComboBox*>(Tela.ControleDoCampo("FK_ENTIDADES"));
      Fornecedor && Fornecedor->Edit()->CanFocus())
    Fornecedor->Edit()->SetFocus();
}

bool PedidoComNotaFaseExterna(TTelaGenerica& Tela) {
  TKvClientDataSet& P = Tela.DataSet();
  return !P.IsEmpty() && P.FieldByName("CODIGONOTASAIDA").AsInteger() != 0;
}

void ConfereAlteracaoFaseExterna(TTelaGenerica& Tela) {
  if (!PedidoComNotaFaseExterna(Tela)) return;
  Mensagem(MensagemPedidoComNota, 1);
  Tela.Barra().BotaoAltera()->InterrompeProcesso();
}

void ConfereExclusaoFaseExterna(TTelaGenerica& Tela) {
  if (!PedidoComNotaFaseExterna(Tela)) return;
  Mensagem(MensagemPedidoComNota, 1);
  Tela.Barra().BotaoExclue()->InterrompeProcesso();
}

void CopiaContatoFaseExterna(TTelaGenerica& Tela) {
  TKvClientDataSet& P = Tela.DataSet();
  if (!PedidoFaseExternaEmEdicao(P)) return;
  const int Contato = P.FieldByName("FK_ENTIDADESCONTATO").AsInteger();
  if (Contato == 0) return;
  const TValor Nome = ValorCampoPorPk("ENTIDADESCONTATO", "NOME", Contato);
  const std::string Texto = Nome.Tipo() == TTipoValor::Texto ? Utf8::Copia(Nome.ComoTexto(), 0, 40) : std::string();
  if (P.FieldByName("CONTATO").AsString() != Texto) P.FieldByName("CONTATO").SetAsString(Texto);
}

void RecalculaTotalFaseExterna(TTelaGenerica& Tela) {
  TKvClientDataSet& P = Tela.DataSet();
  if (!PedidoFaseExternaEmEdicao(P)) return;
  const TDecimal Total =
      PedidoFaseExterna::ValorTotal(P.FieldByName("PESOLIQUIDO").AsBCD(), P.FieldByName("VALORUNITARIO").AsBCD(),
                                    P.FieldByName("VALORFRETE").AsBCD());
  if (P.FieldByName("VALORTOTAL").IsNull() || P.FieldByName("VALORTOTAL").AsBCD() != Total)
    P.FieldByName("VALORTOTAL").SetAsBCD(Total);
}

// The weights by the quantity; the net weight's change brings the total.
void RecalculaPesosFaseExterna(TTelaGenerica& Tela) {
  TKvClientDataSet& P = Tela.DataSet();
  if (!PedidoFaseExternaEmEdicao(P)) return;
  const TDecimal Quantidade = P.FieldByName("QUANTIDADE").AsBCD();
  P.FieldByName("PESOBRUTO").SetAsBCD(PedidoFaseExterna::Peso(Quantidade, P.FieldByName("PESOBRUTOKG").AsBCD()));
  P.FieldByName("PESOLIQUIDO").SetAsBCD(PedidoFaseExterna::Peso(Quantidade, P.FieldByName("PESOLIQUIDOKG").AsBCD()));
  RecalculaTotalFaseExterna(Tela);
}

// Another production order brings its product, quantity and date and the
// product's weights per unit, drops the phase of the order before and
// recomputes the weights and the total.
void OrdemEscolhidaFaseExterna(TTelaGenerica& Tela) {
  TKvClientDataSet& P = Tela.DataSet();
  if (!PedidoFaseExternaEmEdicao(P)) return;
  P.FieldByName("FK_FASESORDEMPRODUCAO").Clear();
  P.FieldByName("DESCRICAOFASE").Clear();
  auto* Ordem = dynamic_cast<TKvDbLookupComboBox*>(Tela.ControleDoCampo("PKOP"));
  const int Chave = P.FieldByName("PKOP").AsInteger();
  if (!Ordem || Chave == 0 || ChaveEscolhida(*Ordem) != Chave) return;
  TClientDataSet& O = Ordem->Dados();
  P.FieldByName("CODIGOOP").SetAsInteger(O.FieldByName("CODIGO").AsInteger());
  P.FieldByName("DATAEMISSAOOP").SetValue(O.FieldByName("DATAEMISSAO").Value());
  P.FieldByName("DESCRICAOPRODUTO").SetAsString(O.FieldByName("DESCRICAOPRODUTO").AsString());
  P.FieldByName("FK_GRADEPRODUTO").SetAsInteger(O.FieldByName("FK_GRADEPRODUTO").AsInteger());
  P.FieldByName("PESOBRUTOKG").SetAsBCD(O.FieldByName("PESOBRUTOKG").AsBCD());
  P.FieldByName("PESOLIQUIDOKG").SetAsBCD(O.FieldByName("PESOLIQUIDOKG").AsBCD());
  P.FieldByName("QUANTIDADE").SetAsBCD(O.FieldByName("QUANTIDADE").AsBCD());
  RecalculaPesosFaseExterna(Tela);
}

void AbreNotaFaseExterna(TTelaGenerica& Tela) {
  TKvClientDataSet& P = Tela.DataSet();
  if (P.IsEmpty() || P.FieldByName("PKNOTASAIDA").AsInteger() == 0) return;
  AbreRotinaNomeada("AbreCadNotaFiscalSaida", &Tela, P.FieldByName("PKNOTASAIDA").AsInteger());
}

// The record read again, then its emission dialog on it.
void ImprimePedidoFaseExterna(TTelaGenerica& Tela) {
  if (Tela.DataSet().IsEmpty()) return;
  Tela.Barra().AtualizaRegistroAtual();
  AbreRotinaNomeada("AbreSelEmissaoPedidoFaseExterna", &Tela, Tela.DataSet().FieldByName("PK").AsInteger());
}

void HabilitaNotaFaseExterna(TTelaGenerica& Tela) {
  if (auto* Botao = dynamic_cast<TControl*>(Tela.FindComponent("BtnNotaFiscal")))
    Botao->SetEnabled(PedidoComNotaFaseExterna(Tela) && !PedidoFaseExternaEmEdicao(Tela.DataSet()));
}

DefinicaoCampo NomeadoFaseExterna(DefinicaoCampo Campo, const char* Nome) {
  Campo.Nome = Nome;
  return Campo;
}

// The quantity at the entries' decimals and the unit price at the values',
// 14 digits each; the shown fields and the product only read.
TTelaGenerica* CriaTelaPedidoFaseExterna(TComponent* Dono) {
  auto* Tela = new TTelaGenerica(Dono, CadPedidoFaseExterna);
  const TField& Casas = CampoConfiguracaoLoja("CasasDecimaisQtdeEntrada");
  const int DecimaisQuantidade = Casas.IsNull() ? 3 : Casas.AsInteger();
  const int DecimaisValor = DecimaisValoresLoja();
  if (auto* E = dynamic_cast<TKvCustomEditNum*>(Tela->ControleDoCampo("QUANTIDADE")))
    E->AtribuiPicture(MascaraNumerica(14, DecimaisQuantidade));
  if (auto* E = dynamic_cast<TKvCustomEditNum*>(Tela->ControleDoCampo("VALORUNITARIO")))
    E->AtribuiPicture(MascaraNumerica(14, DecimaisValor));
  for (const char* Campo :
       {"FK_GRADEPRODUTO", "VALORTOTAL", "DATAEMISSAOOP", "CODIGONOTASAIDA", "DATAEMISSAONOTASAIDA"})
    HabilitaEdicao(Tela->ControleDoCampo(Campo), false);
  TKvClientDataSet& P = Tela->DataSet();
  P.AfterOpen = [Anterior = P.AfterOpen, DecimaisQuantidade, DecimaisValor](TClientDataSet& D) {
    if (Anterior) Anterior(D);
    if (TField* F = D.FindField("QUANTIDADE")) F->DisplayFormat = FormatoDecimais(DecimaisQuantidade);
    if (TField* F = D.FindField("VALORUNITARIO")) F->DisplayFormat = FormatoDecimais(DecimaisValor);
  };
  if (TWinControl* Ordem = Tela->ControleDoCampo("PKOP"))
    AoSairComOutroValor(*Ordem, P, "PKOP", [Tela](const std::string&) { OrdemEscolhidaFaseExterna(*Tela); });
  if (auto* Produto = dynamic_cast<TKvDbLookupComboBox*>(Tela->ControleDoCampo("FK_GRADEPRODUTO")))
    LigaCadastroProdutoDaVariante(*Produto);
  const auto Edicao = Tela->Barra().OnAfterModoEdicao;
  Tela->Barra().OnAfterModoEdicao = [Tela, Edicao](TComponent* B) {
    if (Edicao) Edicao(B);
    HabilitaNotaFaseExterna(*Tela);
  };
  const auto Consulta = Tela->Barra().OnAfterModoConsulta;
  Tela->Barra().OnAfterModoConsulta = [Tela, Consulta](TComponent* B) {
    if (Consulta) Consulta(B);
    HabilitaNotaFaseExterna(*Tela);
  };
  return Tela;
}

}  // namespace

extern const DefinicaoTela CadPedidoFaseExterna{
    .Classe = "TCadPedidoFaseExterna",
    .Caption = "Pedidos de Fase Externa",
    .Rotina = "AbreCadPedidoFaseExterna",
    .Modulo = "DMCadPedidoFaseExterna",
    .Provedor = "dspPedidoFaseExterna",
    .DataSet = "cdsPedidoFaseExterna",
    .Barra = {.Tabela = "PEDIDOFASEEXTERNA",
              .Generator = "G_PEDIDOFASEEXTERNA",
              .CampoChave = "CODIGO",
              .CamposPesquisa = "CODIGO|Código;DATAEMISSAO|Emissão;NOMEFORNECEDOR|Fornecedor;CODIGOOP|Código OP;"
                                "CODIGONOTASAIDA|Código NF;CODIGOPRODUTO|Código Produto;"
                                "DESCRICAOPRODUTO|Descrição Produto;",
              .Imprime = true},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {{.Campo = "CODIGO",
                .Caption = "Código",
                .Tipo = TTipoCampo::Numero,
                .Nome = "DBEDCodigo",
                .Obrigatorio = true,
                .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe",
                .CodigoNaEmpresa = true},
               NomeadoFaseExterna(CT::Obrigatorio(CT::Data("DATAEMISSAO", "Emissão", true)), "DBEDDataEmissao"),
               NomeadoFaseExterna(CT::Data("DATAENTREGA", "Entrega", true), "DBEDDataEntrega"),
               NomeadoFaseExterna(CT::Lookup("FK_ENTIDADES", "Fornecedor", "FornecedoresPedidoCompra", true),
                                  "DbLCBFornecedor"),
               {.Campo = "FK_ENTIDADESCONTATO",
                .Caption = "Contato",
                .Tipo = TTipoCampo::Lookup,
                .Nome = "DbLCBContato",
                .Lookup = "ContatosEntidade",
                .ParametrosLookup = {{"FK_ENTIDADES"}}},
               NomeadoFaseExterna(CT::Texto("CONTATO", "Nome Contato", 40, true, 30), "DBEDContato"),
               {.Campo = "PKOP",
                .Caption = "Ordem Produção",
                .Tipo = TTipoCampo::Lookup,
                .Nome = "DbLCBOrdemProducao",
                .Obrigatorio = true,
                .Lookup = "OrdensProducaoFaseExterna"},
               NomeadoFaseExterna(CT::Data("DATAEMISSAOOP", "Emissão OP", true), "DBEDDataEmissaoOP"),
               {.Campo = "FK_FASESORDEMPRODUCAO",
                .Caption = "Fase",
                .Tipo = TTipoCampo::Lookup,
                .Nome = "DbLCBFase",
                .Obrigatorio = true,
                .Lookup = "FasesExternasOrdemProducao",
                .ParametrosLookup = {{"FK_ORDEMPRODUCAO", "PKOP"}}},
               [] {
                 DefinicaoCampo C = CT::Lookup("FK_GRADEPRODUTO", "Produto", "GradeProdutos");
                 C.Nome = "DbLCBProduto";
                 C.TamanhoDigitado = 16;
                 return C;
               }(),
               NomeadoFaseExterna(CT::Obrigatorio(CT::Numero("QUANTIDADE", "Quantidade", "99.999.999.999,999")),
                                  "DBEDQuantidade"),
               NomeadoFaseExterna(CT::Numero("PESOBRUTO", "Peso Bruto", "999.999.999,999", true), "DBEDPesoBruto"),
               NomeadoFaseExterna(CT::Numero("PESOLIQUIDO", "Peso Líquido", "999.999.999,999", true),
                                  "DBEDPesoLiquido"),
               NomeadoFaseExterna(CT::Numero("VALORUNITARIO", "Valor Unitário Bruto", "99.999.999.999,99"),
                                  "DBEDValorUnitario"),
               NomeadoFaseExterna(CT::Numero("VALORFRETE", "Frete", "999.999.999,99", true), "DBEDValorFrete"),
               NomeadoFaseExterna(CT::Numero("VALORTOTAL", "Valor Total", "999.999.999,99", true), "DBEDValorTotal"),
               NomeadoFaseExterna(CT::Lookup("FK_CONDICAOPAGAMENTO", "Condição de Pagamento", "CondicaoPagamentoPagar"),
                                  "DbLCBCondicaoPagamento"),
               {.Campo = "VOLUMES",
                .Caption = "Volumes",
                .Tipo = TTipoCampo::Numero,
                .Nome = "DBEDVolumes",
                .Digitos = 6,
                .MesmaLinha = true},
               NomeadoFaseExterna(CT::Memo("OBSERVACAO", "Observação", 8192, 80), "DBMMObservacao")},
    .Grupos = {{.Nome = "GrpNotaFiscal",
                .Caption = "Nota Fiscal Saída",
                .Campos = {NomeadoFaseExterna(CT::Numero("CODIGONOTASAIDA", "Numero", "999999999"),
                                              "DBEDCodigoNotaSaida"),
                           NomeadoFaseExterna(CT::Data("DATAEMISSAONOTASAIDA", "Emissão", true),
                                              "DBEDDataEmissaoNotaSaida")}}},
    .Colunas = {{.Campo = "CODIGO", .Titulo = "Código", .Largura = 7},
                {.Campo = "DATAEMISSAO", .Titulo = "Emissão", .Largura = 10},
                {.Campo = "NOMEFORNECEDOR", .Titulo = "Fornecedor", .Largura = 30},
                {.Campo = "VALORTOTAL", .Titulo = "Valor Total", .Largura = 12},
                {.Campo = "DESCRICAOPRODUTO", .Titulo = "Produto", .Largura = 30},
                {.Campo = "CODIGOOP", .Titulo = "Código OP", .Largura = 8},
                {.Campo = "DESCRICAOFASE", .Titulo = "Descrição Fase", .Largura = 20},
                {.Campo = "CODIGONOTASAIDA", .Titulo = "Código NF", .Largura = 8}},
    .Botoes = {{"BtnNotaFiscal", "Nota Fiscal"}},
    .Eventos = {{"cdsPedidoFaseExterna", "BeforeOpen", ParametrosPedidoFaseExterna},
                {"cdsPedidoFaseExterna", "AfterInsert", NovoPedidoFaseExterna},
                {"cdsPedidoFaseExterna", "AfterScroll", HabilitaNotaFaseExterna},
                {"cdsPedidoFaseExterna", "FK_ENTIDADESCONTATO.OnChange", CopiaContatoFaseExterna},
                {"cdsPedidoFaseExterna", "QUANTIDADE.OnChange", RecalculaPesosFaseExterna},
                {"cdsPedidoFaseExterna", "PESOLIQUIDO.OnChange", RecalculaTotalFaseExterna},
                {"cdsPedidoFaseExterna", "VALORUNITARIO.OnChange", RecalculaTotalFaseExterna},
                {"cdsPedidoFaseExterna", "VALORFRETE.OnChange", RecalculaTotalFaseExterna},
                {"DBEDCodigo", "OnExit", ConfereCodigoPedidoFaseExterna},
                {"DbLCBFornecedor", "OnExit", ConfereFornecedorFaseExterna},
                {"BtnAltera", "OnClick", ConfereAlteracaoFaseExterna},
                {"BtnExclue", "OnClick", ConfereExclusaoFaseExterna},
                {"BtnGrava", "OnClick", ConfereGravacaoFaseExterna},
                {"BtnImprime", "OnClick", ImprimePedidoFaseExterna},
                {"BtnNotaFiscal", "OnClick", AbreNotaFaseExterna}},
    .Fabrica = CriaTelaPedidoFaseExterna,
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          RecarregaConfiguracaoLoja();
          std::unique_ptr<TTelaGenerica> Tela(CriaTelaPedidoFaseExterna(Dono));
          if (!Tela->Abre(Valores.empty() ? 0 : Valores.front())) return 0;
          if (auto* Produto = dynamic_cast<TKvCustomDbLookupComboBox1*>(Tela->ControleDoCampo("FK_GRADEPRODUTO")))
            AjustaDescricaoLookupProduto(*Produto, "E", "GRADEPRODUTO");
          Tela->ShowModal();
          return Tela->Barra().PkRetorno;
        },
};
