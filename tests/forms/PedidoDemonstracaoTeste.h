#pragma once
// On the demonstration's records: an order typed on the sales order form as
// a user types it, and an invoice's NF-e as the DF-e operations build it.
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "Lib/core/KvAmbiente.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "forms/fiscal/OperacoesDFe.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/forms/PedidoNotaTeste.h"

// An order of the customer of the given code typed on its screen: 100 of
// each of two products (01.001.0001 at 0.85 and 01.002.0001 at 0.35), saved
// with no box; its key, 0 when none.
inline int PedidoDemonstracaoDigitado(TDriverSemJanela& Janelas, TRoteiroInteracao& Roteiro,
                                      const std::string& Cliente) {
  int Pedido = 0;
  const auto Novas = [&Roteiro](size_t Antes) {
    const std::vector<std::string> T = Roteiro.Textos();
    return std::vector<std::string>(T.begin() + static_cast<std::ptrdiff_t>(Antes), T.end());
  };
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TCadPedidoVenda&>(F);
    TPedidoNotaDigitados::Clica(Tela, "BtnInclue");
    Pedido = Tela.DataSet().FieldByName("PK").AsInteger();
    TPedidoNotaDigitados::DigitaEm(*Tela.ControleDoCampo("FK_Entidades"), Cliente);
    TPedidoNotaDigitados::Mostra(Tela, "TabItens");
    for (const char* Produto : {"01.001.0001", "01.002.0001"}) {
      SCOPED_TRACE(Produto);
      if (!Tela.Registro.cdsItensPedidoVenda.EmEdicao()) TPedidoNotaDigitados::Clica(Tela, "BtnInclueItensPedido");
      const size_t Antes = Roteiro.Textos().size();
      TPedidoNotaDigitados::DigitaEm(*Tela.DBLCFK_GradeProdutos->Edit(), Produto);
      TPedidoNotaDigitados::DigitaEm(*TDriverSemJanela::Procura<TWinControl>(Tela, "DBEDQuantidadeItem"), "100");
      EXPECT_EQ(Novas(Antes), std::vector<std::string>{});
      TPedidoNotaDigitados::Clica(Tela, "BtnGravaItensPedido");
    }
    if (Tela.Registro.cdsItensPedidoVenda.EmEdicao()) TPedidoNotaDigitados::Clica(Tela, "BtnCancelaItensPedido");
    const size_t Antes = Roteiro.Textos().size();
    TPedidoNotaDigitados::Clica(Tela, "BtnGrava");
    EXPECT_EQ(Novas(Antes), std::vector<std::string>{});
    EXPECT_EQ(Tela.Barra().Modo(), 0);
    F.Close();
  });
  AbreCadPedidoVenda(nullptr, 0, 0, false);
  return Pedido;
}

// The invoice's NF-e as the DF-e operations build it from the stored
// records for the homologation environment, signed with the test
// certificate (of the company's CNPJ, as the user's own file would be
// named in the client's settings); the recipient's name of the model
// beside it (the XML of homologation names none).
struct TNFeDaNotaDemonstracao {
  std::string Xml, NomeDestinatario;
};
inline TNFeDaNotaDemonstracao NFeDaNotaDemonstracao(const std::string& Nota) {
  const std::filesystem::path Pasta =
      std::filesystem::temp_directory_path() / ("kv_demonstracao_nfe_" + std::to_string(getpid()));
  TForm Dono(nullptr);
  TOperacoesDFe Operacoes(&Dono);
  TConfiguracoesNFe& C = Operacoes.NFe.Configuracoes();
  C.Certificados().AtribuiArquivoPFX(CertificadosTeste().ClientePfx().string());
  C.Certificados().AtribuiSenha(TCertificadosTeste::Senha);
  C.Certificados().AtribuiArquivoCA(CertificadosTeste().CA().string());
  C.Arquivos().AtribuiPathSchemas(KV_ESQUEMAS_NFE);
  C.Arquivos().AtribuiPathSalvar((Pasta / "docs").string());
  KvAmbiente().Versao = "3.60.000";  // the program's version, as the client's start sets it
  Operacoes.AbreNotaFiscal(std::stoi(Nota));
  Operacoes.PreencheNFe();
  NotaFiscal& N = Operacoes.NFe.Notas().PegaItemNFe(0);
  N.Assina();
  std::filesystem::remove_all(Pasta);
  return {N.TextoXmlAssinado, N.NFe.dest.xNome};
}
