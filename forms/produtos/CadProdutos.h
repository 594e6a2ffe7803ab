#pragma once
// The full product registration (CadProdutos.cpp): the screen of its
// definition with what it keeps while open.
#include <map>
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"

class TKvModelagemDinamica;
class TPopupMenu;
class TKvStatusBar;
class TSpeedButton;
class TButton;
class TImage;

class TCadProdutos : public TTelaGenerica {
public:
  explicit TCadProdutos(TComponent* Dono);

  // What opening reads after the data: the store's settings again and the
  // code mask, made the code's picture.
  void Prepara(bool RetornaGradeProduto);
  // The buttons beside the toolbar, usable only while browsing.
  void HabilitaBotoes(bool Habilitados);

  // The code mask: its picture, its levels, and whether its last level may be shorter.
  std::string Mascara;
  int NiveisMascara = 0;
  bool TamanhoVariavel = false;
  bool RetornaGrade = false;
  // The reference as it was on entering its field, and whether another
  // product's reference was accepted (an altered product's counts as accepted).
  std::string ReferenciaEntrada;
  bool ReferenciaAceita = false;
  // The description as it was on entering its field.
  std::string DescricaoEntrada;
  // The code, descriptions and reference as the grid items last received
  // them, by field; read when editing starts.
  std::map<std::string, std::string> ValoresItens;
  TSpeedButton* BtnListaNiveis = nullptr;
  // The menu of "Cria Produto".
  TPopupMenu* PmCriaProduto = nullptr;
  TKvStatusBar* StbProdutos = nullptr;
  // The product's grid items: the items box's dataset.
  TKvClientDataSet& cdsGradeProduto;
  // The items' available balances (CalcSaldoEstoque), read with each product.
  TKvClientDataSet cdsSaldoDisponivelVendaGrade;
  // "Calcula o Dígito do Código de Barras" of the item's barcode.
  TSpeedButton* BtnDigitoCodigoBarraGrade = nullptr;
  // The product's prices: the price box's dataset.
  TKvClientDataSet& cdsPrecoVenda;
  // The price row's table, value and margin as their fields were entered,
  // by field; the cost as it was on entering the cost or minimum price.
  std::map<std::string, std::string> PrecoEntrada;
  double CustoEntrada = 0;
  // The price row being saved was altered, or is new.
  bool AlterandoPreco = false, IncluindoPreco = false;
  // The product's groups and suppliers: their boxes' datasets.
  TKvClientDataSet& cdsGrupoPorProduto;
  TKvClientDataSet& cdsFornecedorProduto;
  TKvClientDataSet cdsProximoCodigoProduto;
  TKvClientDataSet cdsPaiProdutoCodigo;
  TKvClientDataSet cdsConfigCodigoBarra;
  // The characteristics: user-defined fields of products, their values in
  // the packet.
  TKvModelagemDinamica* KvMDProdutos = nullptr;
  TKvClientDataSet cdsMD_Produtos;
  // The characteristic edits usable when the product uses them (and the
  // purpose has fields) and the code is no family's; with Limpa, edits not
  // usable lose their values.
  void HabilitaCaracteristicas(bool Limpa);
  // The attribute links of the grid compositions, applied in the save's
  // transaction before its commit; open while editing.
  TKvClientDataSet cdsComposicaoGradeProdutoAux;
  // The current item's composition rows.
  TKvClientDataSet cdsComposicaoGradeProduto;
  // The description settings of generated items.
  TKvClientDataSet cdsConfigGeracaoGrade;
  TButton* BtnSelecaoAtributos = nullptr;
  // "Calcula o Dígito do Código de Barras" of the product's and the package's barcode.
  TSpeedButton* BtnDigitoCodigoBarra = nullptr;
  TSpeedButton* BtnDigitoCodigoBarraEmbalagem = nullptr;
  // The package barcode as it was on entering its field.
  std::string BarrasEmbalagemEntrada;
  TButton* BtnGeraGrade = nullptr;
  // The grid type of the row as its editing started; set back on a refusal.
  int TipoGradeEntrada = 0;
  // The sizes of the grid types other than the one being edited.
  int SomaOutrosTipos = 0;
  bool RestaurandoTipoGrade = false;
  // The NCM as it was on entering its field.
  int ClassificacaoEntrada = 0;
  // The CEST search beside the CEST field, usable while editing.
  TSpeedButton* BtnBuscaCEST = nullptr;
  // The detail pages' buttons: "Seleção Grupos", "Ajusta Saldo Estoque",
  // the documents' file choice and e-mail.
  TButton* BtnSelecaoGrupos = nullptr;
  TButton* BtnAjustaSaldoEstoque = nullptr;
  TSpeedButton* BtnAbreArquivo = nullptr;
  TSpeedButton* BtnEmailArquivo = nullptr;
  TImage* ImIconeDocumento = nullptr;
  // "Custo Total Produto": the sum of the components' costs.
  TEdit* EdCustoTotalProduto = nullptr;
  // The product's stock unit beside its conversions, read-only.
  TEdit* EdUnidadeEstoque = nullptr;
  // The measure's limits as they were on entering their fields.
  double MinimoEntrada = 0, MaximoEntrada = 0;
  // The import content's values as they were on entering their fields.
  double ParcelaEntrada = 0, MediaEntrada = 0;

  // A new product prefilled from an invoice item or a barcode.
  struct TItemProduto {
    std::string CodigoFornecedor, Descricao, CodigoBarras, NCM, CEST;
    int Unidade = 0, Origem = 0, SituacaoIcms = 0, Fornecedor = 0;
    double Custo = 0;
  };
  TItemProduto ItemPreenchido;
  // Opened for an invoice item: prefilled on showing, closed by its save
  // with the saved grid item's key.
  bool Preenchido = false;
  int ItemGravado = 0;
};

// Opens the product registration on the product of that key (0: the default
// record) and answers the key the user returned: the product's, or with
// RetornaGrade the current grid item's; 0 when none. The store's setting
// TipoTelaProduto "R" or "E" hands the call, with the same values, to the
// reduced or the counter-sale screen.
int AbreCadProdutos(TComponent* Dono, int Chave, bool RetornaGrade);

// A new product from an invoice item whose product is unknown: the form
// shown prefilled with the item's values; answers the new product's grid
// item, 0 when the user left without saving. TipoTelaProduto "R" or "E"
// hands the call to the reduced or the counter-sale screen (the latter
// without the supplier). Empty or 0 values are not used.
int CadastraProdutoDoItemXML(TComponent* Owner, const std::string& CodigoFornecedor, const std::string& Descricao,
                             const std::string& CodigoBarras, int Unidade, const std::string& NCM,
                             const std::string& CEST, int Origem, int SituacaoIcms, double Custo, int Fornecedor);
