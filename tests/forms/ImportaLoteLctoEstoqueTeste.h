#pragma once
// What the import's tests share: the stock, its inventory operations and two
// products with their balances, the lines of a counted-stock file and the
// dialog typed and confirmed through its controls.
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "platform/base/Texto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"

namespace ImportaLoteTeste {

// Unit UN (5); stock 91 (901) with the inventory entry 11 (911) and exit 12
// (912), and the entry 13 (913) not meant for inventories; product P1
// (variant 31, barcode 7891234567895) with 10 in stock on 01/03/2026, and
// AÇO1 (variant 32) with none.
inline const std::vector<std::string> Cadastro{
    "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO, FK_TIPOESTOQUE)"
    " values (901, 1, 1, 91, 'LOJA', 1)",
    "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1, LANCAMENTOINVENTARIO) values (911, 1, 11, 'SOBRA INVENTARIO', 'E', 901, 'S')",
    "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1, LANCAMENTOINVENTARIO) values (912, 1, 12, 'FALTA INVENTARIO', 'S', 901, 'S')",
    "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1, LANCAMENTOINVENTARIO) values (913, 1, 13, 'COMPRA', 'E', 901, 'N')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
    " FK_UNIDADEESTOQUE, FK_UNIDADECOMPRA, FK_UNIDADESAIDA) values (21, 1, 'P1', 'PARAFUSO', 'S', 'S', 1, 5, 5, 5)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
    " FK_UNIDADEESTOQUE, FK_UNIDADECOMPRA, FK_UNIDADESAIDA) values (22, 1, 'AÇO1', 'BARRA', 'S', 'S', 1, 5, 5, 5)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, CODIGOBARRA, DESCRICAO, ATIVO)"
    " values (31, 21, 'P1', 7891234567895, 'PARAFUSO', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (32, 22, 'AÇO1', 'BARRA', 'S')",
    "insert into LANCAMENTOESTOQUE (FK_EMPRESAS, FK_GRADEPRODUTOS, FK_OPFISICAESTOQUE, FK_UNIDADEMEDIDA,"
    " DATALANCAMENTO, QUANTIDADE, VALORTOTAL) values (1, 31, 913, 5, '2026-03-01', 10, 50)"};

// The field padded with blanks to its width in characters.
inline std::string Campo(const std::string& Texto, size_t Largura) {
  return Texto + std::string(Largura - Utf8::Tamanho(Texto), ' ');
}

inline std::string Linha(const std::string& Codigo, const std::string& Tipo, const std::string& Quantidade,
                         const std::string& Valor = "5,00", const std::string& Unidade = "UN") {
  return Campo(Codigo, 20) + Tipo + Campo(Unidade, 3) + Campo(Quantidade, 12) + Campo(Valor, 12) + Campo("18,00", 6) +
         Campo("5", 6) + Campo("", 6);
}

// The lines written with CR LF into the file.
inline void Escreve(const std::filesystem::path& Caminho, const std::string& Bytes) {
  std::ofstream(Caminho, std::ios::binary) << Bytes;
}
inline std::string Texto(const std::vector<std::string>& Linhas) {
  std::string Bytes;
  for (const std::string& L : Linhas) Bytes += L + "\r\n";
  return Bytes;
}

using Driver = TDriverSemJanela;

inline TWinControl& Controle(TCustomForm& F, const std::string& Nome) { return ControleDoForm(F, Nome); }

inline void Digita(TCustomForm& F, const char* Nome, const std::string& Texto, const char* Destino) {
  DigitaNoForm(F, Nome, Texto, Destino);
}

// The dialog's fields typed: the date 10/03/2026, stock 91, operations 11 and 12, and the file.
inline void Preenche(TCustomForm& F, const std::string& Arquivo) {
  Digita(F, "DBEDDataLancamento", "10032026", "DBEDDocumento");
  Digita(F, "DBEDDocumento", "INV-1", "DBEDObservacao");
  Digita(F, "DBEDObservacao", "CONTAGEM", "DBEDNomeArquivo");
  Digita(F, "DBEDNomeArquivo", Arquivo, "DBLCFK_Estoque");
  Digita(F, "DBLCFK_Estoque", "91", "DBLCFK_OpFisicaEntrada");
  Digita(F, "DBLCFK_OpFisicaEntrada", "11", "DBLCFK_OpFisicaSaida");
  Digita(F, "DBLCFK_OpFisicaSaida", "12", "DBEDDataLancamento");
}

// "&Confirma" with the wait window's routine run at once; when ComErros, the
// rows of the error list that opens then are read and it is closed by Esc.
inline void Confirma(TDriverSemJanela& Janelas, TCustomForm& F, bool ComErros, std::vector<std::string>& Erros) {
  Janelas.QuandoAbrir([](TCustomForm& Espera) { Driver::Procura<TTimer>(Espera, "Timer")->Dispara(); });
  if (ComErros)
    Janelas.QuandoAbrir([&Erros](TCustomForm& Lista) {
      auto* Grade = Driver::Procura<TKvDbGrid>(Lista, "DBGErros");
      if (!Grade) return;
      TClientDataSet& Linhas = *Grade->DataSource()->DataSet();
      for (; !Linhas.Eof(); Linhas.Next()) Erros.push_back(Linhas.FieldByName("CalcErro").AsString());
      Driver::Pressiona(Teclas::VK_ESCAPE);
    });
  Driver::Clica(Controle(F, "BtnConfirma"));
}

}  // namespace ImportaLoteTeste
