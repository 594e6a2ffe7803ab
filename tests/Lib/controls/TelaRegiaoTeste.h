#pragma once
// A registration form built on the record toolbar for the tests: regions
// over a server module of the tests (its query joins the company, which the
// key list does not need), served on 127.0.0.1 by a real server over a copy
// of the test database, with the session logged in as the user asked for.
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/net/SocketConnection.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

// A component of the form Dono, placed in Pai.
template <class T>
inline T* Cria(TComponent* Dono, TWinControl* Pai, const char* Nome) {
  auto* C = new T(Dono);
  C->SetName(Nome);
  C->SetParent(Pai);
  return C;
}

// A connection to a module of the server, recording what is sent through it.
class TServidorGravado : public TKvSharedConnection {
public:
  struct TLeitura {
    std::string Provedor, Comando;
    TParams Params;
  };
  std::vector<TLeitura> Leituras;
  int Pedidos = 0, Transacoes = 0;

  std::string AS_GetRecords(const std::string& ProviderName, int Count, bool Continuacao,
                            const std::string& CommandText, const TParams& Params) override;
  std::vector<TErroAplicacao> AS_ApplyUpdates(const std::string& ProviderName, const std::string& Delta,
                                              int MaxErrors) override;
  TValor AS_DataRequest(const std::string& ProviderName, const TValor& Data) override;
  void AS_Execute(const std::string& ProviderName, const std::string& CommandText, TParams& Params) override;
};

// The server, with the module DMCadRegiao of the tests, and the users: 1
// ADMINISTRADOR; 10 COMUM with every right on CadRegiao; 12 SEMACESSO
// without the access right there; 13 CONSULTA with the access right alone
// (password CONS1); 11 CHEFE, supervisor of the system.
class TServidorRegiao {
public:
  explicit TServidorRegiao(const std::string& Usuario = "COMUM", const std::string& Senha = "COMUM1",
                           int PkUsuario = 10);
  ~TServidorRegiao();
  void Executa(const std::vector<std::string>& Comandos);
  TLinhas Linhas(const std::string& Sql);
  // Regions 1..Quantidade, codes 10 apart, descriptions "Região <n>".
  void CriaRegioes(int Quantidade);

  TServidorTeste Servidor;
  TBancoTeste Banco{Servidor.Arquivo()};
  std::unique_ptr<TKvSocketConnection> Conexao;
  // The library module DMLib and the module of the form.
  TServidorGravado Biblioteca, Cadastro;
};

// The form CadRegiao with its toolbar, sixteen buttons but the search, a
// panel with the code and the description, and a grid of code and
// description, over the dataset of dspCadRegiao.
struct TTelaRegiao {
  explicit TTelaRegiao(TServidorRegiao& Servidor);
  ~TTelaRegiao();
  TForm Form{nullptr};
  TKvClientDataSet cdsRegiao;
  TDataSource dsRegiao{&cdsRegiao};
  TKvToolBar* Barra;
  TPanel* PanelDados;
  TKvDbEditNum* DbECodigo;
  TKvDbEditChar* DbEDescricao;
  TKvDbGrid* Grid;
  TBtnGrava* BtnGrava;
  TBtnCancela* BtnCancela;
  TBtnInclue* BtnInclue;
  TBtnAltera* BtnAltera;
  TBtnExclue* BtnExclue;
  TBtnPrimeiro* BtnPrimeiro;
  TBtnAnterior* BtnAnterior;
  TBtnPosterior* BtnPosterior;
  TBtnUltimo* BtnUltimo;
  TBtnImprime* BtnImprime;
  TBtnEdit* BtnEdit;
  TBtnGrid* BtnGrid;
  TBtnAtualiza* BtnAtualiza;
  TBtnRetornaRegistro* BtnRetornaRegistro;
  TBtnFiltro* BtnFiltro;
  // The codes of the key list's rows, in its order.
  std::vector<int> CodigosDaLista();
  int Codigo() const;
};

// The wait window of the next reload runs its routine.
void AguardaAtualizacao(class TDriverSemJanela& Janelas);
// The next no-right dialog answered by the consent of the user: its link,
// then the name and password typed and confirmed.
void AutorizaCom(TDriverSemJanela& Janelas, const std::string& Usuario, const std::string& Senha);
