#pragma once
// The products of a supplier's NF-e: each item line of the note becomes a
// line of a work list, linked to the company's product when the match is
// certain; the user picks among the candidates or creates a new product, and
// saves the line into the product record (its NCM and unit created on the
// way when the company lacks them).
#include <memory>
#include <string>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/produtos/CodigoProdutoTela.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TVEZuNFe;
class TNFe;

class TImportaProdutosPeloXML : public TForm {
  KV_CLASSE
public:
  explicit TImportaProdutosPeloXML(TComponent* AOwner);
  ~TImportaProdutosPeloXML() override;

  // The file panel.
  TPanel* PnlArquivo;
  TKvEditChar* ECArquivoXML;
  TButton* BtnArquivo;
  TButton* BtnConfirma;
  TButton* BtnSairArquivo;
  // The note's header and the work list.
  TPanel* PnlDados;
  TKvEditChar *ECEmitente, *ECCnpjEmitente, *ECNumero, *ECSerie, *ECEmissao, *ECValorTotal, *ECChaveAcesso;
  TKvDbGrid* DBGProdutosNFe;
  // The current line.
  TKvDbEditChar *DBECodigoProduto, *DBEDescricaoAlternativa, *DBEReferencia;
  TKvDbEditNum *DBECodigoBarra, *DBEValorUnitario, *DBEPrecoCusto, *DBEOutrosCustos, *DBENovoPrecoCusto,
      *DBEMargemLucro, *DBEPrecoVenda;
  // NCM and CEST by their codes, into the line's texts; a code the tables
  // lack is kept (saving creates the NCM).
  TKvDbLookupComboBox *DBLCNCM, *DBLCCEST, *DBLCUnidadeMedida;
  TKvDbLookupComboBox *DBLCGrupoProdutos, *DBLCMarcas, *DBLCTipoCodigoBarras, *DBLCOrigemMercadoria,
      *DBLCSituacaoTributariaIcms;
  TButton *BtnCalculaPrecoVenda, *BtnSair;
  // The line's toolbar over the line's panel: "Inclue" edits an unlinked
  // line to create its product, "Altera" a linked one; no new lines and no
  // deletions. "Seleciona (n)" opens the line's n candidates.
  TPanel* PnlLinha;
  TKvToolBarDetalhe* KvToolBarDetalhe;
  TBtnInclueDetalhe* BtnInclue;
  TBtnAlteraDetalhe* BtnAltera;
  TBtnGravaDetalhe* BtnGrava;
  TBtnCancelaDetalhe* BtnCancela;
  TBitBtn* BtnSeleciona;

  TKvSharedConnection ShCImportaProdutosPeloXML;
  TKvClientDataSet cdsProdutosNFe, cdsProdutosPossiveis;
  TKvClientDataSet cdsProdutos, cdsGradeProduto, cdsGrupoPorProduto, cdsPrecoVenda;
  TKvClientDataSet cdsClassificacaoFiscalIPI, cdsUnidadeFisica;
  TDataSource dsProdutosNFe;
  // The product code services of the product module.
  TKvSharedConnection ShCProdutos;
  TKvClientDataSet cdsProximoCodigoProduto, cdsPaiProdutoCodigo, cdsConfigCodigoBarra;

  // "&Confirma" of the file panel: the note read and its lines listed;
  // false when the file is missing or holds no note.
  bool AbreArquivo();
  // The second "Sair": back to the file panel.
  void VoltaArquivo();
  void PreencheItensNota();
  // The candidates of one item line; the key of a certain match, else 0.
  int BuscaProdutosPossiveis(int NItem, const std::string& CProd, const std::string& CEan, const std::string& XProd);
  void CopiaProdutoPossivel(int Pk);
  void CalculaNovoPrecoCusto();
  void CalculaPrecoVenda();
  // The current line saved into the product record; false leaves it in edit.
  bool GravaProdutoDoItem();
  // The candidates of the current line.
  int QuantidadePossiveis();
  // The candidate picker; the product picked copied into the line in edit.
  void Seleciona();

private:
  void CriaDataSets();
  void CriaPainelArquivo();
  void CriaPainelDados();
  void Estado(bool Dados);
  void CriaBarraLinha();
  void AtualizaBotoes();
  bool Editando() const;
  // The current line into edit through the toolbar.
  void EditaLinha();
  // Before the toolbar posts the line: its fields and code checked and the
  // product written; false keeps the line in edit.
  bool GravaLinha();
  // The line's lookups of NCM, CEST, origin and ICMS situation filled from
  // the item when they hold no valid entry yet.
  void CompletaDoItem(const TNFe& Nota, size_t Indice);
  bool GravaClassificacaoFiscal(int& Chave);
  bool GravaUnidade(int& Chave);
  // The exit of the code edit: the code checked (the focus kept when it is
  // refused) and, without a barcode, one built from the code's levels.
  void SaiDoCodigo();
  // The next code of a typed family taken; false when the code is refused.
  bool ValidaCodigo();
  void TeclaNoCodigo(uint16_t& Key, TShiftState Shift);

  std::unique_ptr<TVEZuNFe> FNFe;
  TMascaraCodigoProduto FMascara;
  std::string FDestinoCodigo;  // "C", "R" or other
  bool FSalvando = false;
};

// The import of products from an NF-e file chosen by the user.
void AbreImportaProdutosPeloXML(TComponent* Dono);

// The candidate picker of one line (the candidates filtered to it): the
// key of the row marked when the user confirms, else 0; Pk, when not 0,
// comes marked.
int AbreSelProdutosPossiveisImpXML(TComponent* Dono, int Pk, TKvClientDataSet& Possiveis);
